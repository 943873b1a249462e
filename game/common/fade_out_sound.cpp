/*
 * Each fade runs on a throwaway component added beside the source: the static calls create it, set
 * audioSource and start tickFade or tickFadeIn, and the sequence destroys the component at its
 * end. The source is fetched from its Ref again after each wait, since it may have gone in the
 * meantime.
 */
#include "game/common/fade_out_sound.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game {

void FadeOutSound::FadeOutAudioSource(engine::AudioSource* source) {
    if (!source || !source->isPlaying()) return;
    auto* fader = source->gameObject()->AddComponent<FadeOutSound>();
    fader->audioSource = source;
    fader->Fade(kDefaultTime);
}

void FadeOutSound::FadeInAudioSource(engine::AudioSource* source) {
    if (!source) return;
    // Only this source's faders: one object may carry several looping sources, and a fade-in of
    // one must not leave another stuck half-way down.
    for (FadeOutSound* fader : source->gameObject()->GetComponents<FadeOutSound>()) {
        if (fader->audioSource.Get() != source || fader->IsDestroyPending()) continue;
        // The old sequences must stop before the new fade starts, or a running fade-out would go
        // on lowering the volume and then stop the source.
        fader->Cancel();
        engine::Destroy(fader);
    }
    source->SetVolume(0.0f);
    source->Play();
    auto* fader = source->gameObject()->AddComponent<FadeOutSound>();
    fader->audioSource = source;
    fader->FadeIn(kDefaultTime);
}

void FadeOutSound::Fade(float time) {
    StartSequence(tickFade(time), "tickFade");
}

void FadeOutSound::FadeIn(float time) {
    StartSequence(tickFadeIn(time), "tickFadeIn");
}

void FadeOutSound::Cancel() {
    StopSequence("tickFade");
    StopSequence("tickFadeIn");
}

engine::Sequence FadeOutSound::tickFade(float totalTime) {
    for (int step = 0; step < 10; ++step) {
        co_await engine::Seconds(totalTime / 10.0f);
        // The step is relative to the current volume: over 0.1 s, a source at 1.0 drops to 0.9
        // after 0.01 s, then to 0.8.
        if (auto* source = audioSource.Get()) source->SetVolume(source->volume() - 0.1f);
    }
    if (auto* source = audioSource.Get()) {
        source->SetVolume(0.0f);
        source->Stop();
        source->SetVolume(1.0f);  // ready for the next start
    }
    engine::Destroy(this);
}

engine::Sequence FadeOutSound::tickFadeIn(float totalTime) {
    for (int step = 0; step < 10; ++step) {
        co_await engine::Seconds(totalTime / 10.0f);
        if (auto* source = audioSource.Get()) source->SetVolume(source->volume() + 0.1f);
    }
    // Ends on exactly 1, whatever rounding the ten additions left.
    if (auto* source = audioSource.Get()) source->SetVolume(1.0f);
    engine::Destroy(this);
}

}  // namespace game
