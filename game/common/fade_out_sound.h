#pragma once
// FadeOutSound: a short-lived component that fades its audioSource out (then stops it, volume
// back at 1 for the next start) or in, in ten equal steps, and then removes itself.
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace game {

class FadeOutSound : public engine::Component {
public:
    static constexpr float kDefaultTime = 0.1f;  // seconds, the static operations' fade

    // Fades a playing source out over 0.1 s and stops it; a stopped source is left alone.
    // Several calls add several faders, which lower the volume together.
    static void FadeOutAudioSource(engine::AudioSource* source);
    // Cancels the source's running fades, starts it from volume 0 and fades it in over 0.1 s.
    static void FadeInAudioSource(engine::AudioSource* source);

    void Fade(float time);    // the out sequence over time seconds
    void FadeIn(float time);  // the in sequence over time seconds
    void Cancel();            // stops both sequences

    engine::Ref<engine::AudioSource> audioSource;

private:
    engine::Sequence tickFade(float totalTime);
    engine::Sequence tickFadeIn(float totalTime);
};

}  // namespace game
