/*
 * Plays one-shot clips by handing each request to the first idle source of a fixed pool. The play
 * methods begin with EnsureHolderActive, which rebuilds the holder and its pool if they are gone,
 * so it has to run before the pool is read. The unique variants then compare clip names with the
 * sources still playing, and end in PlaySoundClip.
 */
#include "game/common/sound_manager.h"

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_paths.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

namespace {
SoundManager* gShared = nullptr;

// "Sounds/camera_action" gives "camera_action"; a path without a slash comes back whole. The view
// points into the caller's string and must not outlive it.
std::string_view ClipNameOf(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

SoundManager& SoundManager::SharedInstance() {
    if (!gShared) new SoundManager();  // lives for the process; registers itself
    return *gShared;
}

SoundManager::SoundManager() {
    if (!gShared) gShared = this;
}

SoundManager::~SoundManager() {
    if (gShared == this) gShared = nullptr;
}

engine::GameObject* SoundManager::soundManagerHolder() {
    if (engine::GameObject* holder = soundManagerHolder_.Get()) return holder;
    engine::GameObject* holder = engine::GameObject::Create("SoundManager");
    soundManagerHolder_ = holder;
    // The old entries refer to sources of the vanished holder; without the clear, each rebuild
    // would add five more behind them.
    reusableAudioSources_.clear();
    for (int i = 0; i < kPoolSize; ++i)
        reusableAudioSources_.emplace_back(holder->AddComponent<engine::AudioSource>());
    return holder;
}

void SoundManager::PlaySoundClip(const std::string& clipName) {
    EnsureHolderActive();
    for (const auto& ref : reusableAudioSources_) {
        engine::AudioSource* source = ref.Get();
        if (!source || source->isPlaying()) continue;
        source->SetClip(engine::AudioClip::Load(clipName));
        source->Play();
        return;
    }
    // All five busy: dropped.
}

void SoundManager::PlayUniqueSoundClip(const std::string& clipNameWithPath) {
    EnsureHolderActive();
    const std::string_view name = ClipNameOf(clipNameWithPath);
    if (IsPlayingClipNamed(name)) {
        engine::Log::Warning("[sound] already playing " + std::string(name));
        return;
    }
    PlaySoundClip(clipNameWithPath);
}

void SoundManager::PlayUniqueSoundClipInGroup(const std::vector<std::string>& soundNames,
                                              const std::string& pathPrefix) {
    EnsureHolderActive();
    if (soundNames.empty()) return;  // nothing to choose from
    // Names are compared as given, without ClipNameOf, so soundNames must hold bare clip names and
    // any folder belongs in pathPrefix.
    for (const std::string& name : soundNames)
        if (IsPlayingClipNamed(name)) return;
    // Relies on Range leaving out its upper bound: three names give 0, 1 or 2.
    int pick = engine::Random::Range(0, int(soundNames.size()));
    PlaySoundClip(engine::InternedClipPath(pathPrefix, soundNames[std::size_t(pick)]));
}

void SoundManager::EnsureHolderActive() {
    engine::GameObject* holder = soundManagerHolder();
    if (!holder->activeSelf()) holder->SetActive(true);
}

bool SoundManager::IsPlayingClipNamed(std::string_view name) const {
    for (const auto& ref : reusableAudioSources_) {
        const engine::AudioSource* source = ref.Get();
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == name)
            return true;
    }
    return false;
}

}  // namespace game
