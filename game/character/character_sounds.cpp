/*
 * A request passes a per-name frame gate, collects the matching table rows in matches_, draws one
 * and hands its path and delay to the sequence named "voice". That one sequence name, together
 * with the one audio source, keeps two voices of a character from overlapping. PlaySound goes past
 * the gate, the table and the voice channel.
 */
#include "game/character/character_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_paths.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/common/sound_manager.h"

namespace game {

namespace {
constexpr const char* kDelayedSequence = "voice";
}

void CharacterSounds::OnEnable() {
    if (!soundSource.Get()) soundSource = gameObject()->AddComponent<engine::AudioSource>();
}

void CharacterSounds::PlaySoundForAnimation(const std::string& animationName) {
    const int frame = engine::Time::frameCount();
    auto it = timeForPlayback.find(animationName);
    // A refused request leaves the stamp alone, so a caller asking on every frame still gets
    // through: accepted at frame 100, dropped up to 159, accepted again at 160.
    if (it != timeForPlayback.end() && frame < it->second + kRepeatFrames) return;
    timeForPlayback[animationName] = frame;

    matches_.clear();
    for (const CharacterSoundInfo& row : soundInformation)
        if (row.animationName == animationName) matches_.push_back(&row);
    // A name without a row leaves here before anything is stopped, so the current voice keeps
    // sounding.
    if (matches_.empty()) return;
    const CharacterSoundInfo* chosen =
        matches_.size() == 1
            ? matches_[0]
            : matches_[std::size_t(engine::Random::Range(0, int(matches_.size())))];

    if (engine::AudioSource* source = soundSource.Get(); source && source->isPlaying())
        source->Stop();
    // Stopping the source ends a sounding clip; this ends one still waiting out its delay, which
    // would otherwise cut in on the new one.
    StopSequence(kDelayedSequence);
    // The path is joined once per clip for the run: a blink's voice allocates nothing.
    StartSequence(
        PlayDelayed(&engine::InternedClipPath(kClipPrefix, chosen->soundName), chosen->delay),
        kDelayedSequence);
}

void CharacterSounds::PlaySound(const std::string& clipName) {
    SoundManager::SharedInstance().PlaySoundClip(clipName);
}

engine::Sequence CharacterSounds::PlayDelayed(const std::string* clipPath, float delay) {
    if (delay > 0.0f) co_await engine::Seconds(delay);
    // Fetched after the wait, because the source may have gone in the meantime.
    engine::AudioSource* source = soundSource.Get();
    if (!source) co_return;
    source->SetClip(engine::AudioClip::Load(*clipPath));
    source->Play();
}

}  // namespace game
