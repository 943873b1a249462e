#pragma once
// CharacterSounds: a character's voice. A designer's table maps animation names to voice clips;
// a request picks one row for the name and plays it on the character's own voice channel after
// the row's delay. One clip at a time: the latest request replaces a sounding or waiting one.
// Each animation name is heard at most once per 60 frames.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"
#include "game/character/character_sound_info.h"

namespace engine {
class AudioSource;
}

namespace game {

class CharacterSounds : public engine::Component {
public:
    static constexpr int kRepeatFrames = 60;
    static constexpr const char* kClipPrefix = "Sounds/character_sounds/";

    // Picks a row for the animation and plays it after its delay (see above).
    void PlaySoundForAnimation(const std::string& animationName);
    // Plays a clip through the shared sound manager, not on the voice channel.
    void PlaySound(const std::string& clipName);

    std::vector<CharacterSoundInfo> soundInformation;
    std::unordered_map<std::string, int> timeForPlayback;  // frame of the last request per name
    engine::Ref<engine::AudioSource> soundSource;

protected:
    void OnEnable() override;

private:
    // clipPath is an interned path (engine/audio/clip_paths.h): it outlives the wait.
    engine::Sequence PlayDelayed(const std::string* clipPath, float delay);

    std::vector<const CharacterSoundInfo*> matches_;  // reused per request
};

}  // namespace game
