/*
 * Clamps the master volume; NaN fails the first comparison and becomes 0.
 */
#include "engine/audio/audio_listener.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = volume >= 0.0f ? (volume > 1.0f ? 1.0f : volume) : 0.0f;
}

}  // namespace engine
