#pragma once
// SoundManager: the process-wide player of one-shot clips. Five pooled sources on a scene object
// named "SoundManager", made on first use and again after a scene change has destroyed it. A
// request finding all five busy is dropped. The "unique" variants refuse a clip while it, or a
// clip of its group, still plays. Master volume is not its business (see AudioListener).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace game {

class SoundManager {
public:
    static constexpr int kPoolSize = 5;

    // The shared instance, made on first use.
    static SoundManager& SharedInstance();
    // A new manager becomes the shared instance if there is none yet.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The holder object, made (with a fresh pool) when there is none.
    engine::GameObject* soundManagerHolder();
    void InitSoundManager() {}  // kept for callers; nothing to set up

    // clipName is a full resource path ("Sounds/camera_action"). A path with no clip plays
    // silence.
    void PlaySoundClip(const std::string& clipName);
    // Refused, with the log line "already playing <name>", while a pooled source plays a clip of
    // the same name (the part after the last '/').
    void PlayUniqueSoundClip(const std::string& clipNameWithPath);
    // Plays pathPrefix + one of soundNames at random, unless a clip of any of those names plays.
    void PlayUniqueSoundClipInGroup(const std::vector<std::string>& soundNames,
                                    const std::string& pathPrefix);

    const std::vector<engine::Ref<engine::AudioSource>>& reusableAudioSources() const {
        return reusableAudioSources_;
    }

private:
    void EnsureHolderActive();
    bool IsPlayingClipNamed(std::string_view name) const;

    engine::Ref<engine::GameObject> soundManagerHolder_;
    std::vector<engine::Ref<engine::AudioSource>> reusableAudioSources_;
};

}  // namespace game
