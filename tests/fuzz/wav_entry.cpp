/*
 * Feeds arbitrary bytes to the WAV decoder and aborts when an accepted clip has no channel, no
 * positive frequency, a negative length, or a sample that is not finite or lies outside -1..1.
 */
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/audio/audio_decode.h"
#include "engine/core/log.h"
#include "tests/fuzz/reader_entries.h"

namespace tress_fuzz {

int WavInput(const std::uint8_t* data, std::size_t size) {
    // The static initializer runs once per process, so the echo is switched off on the first
    // input.
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const auto clip = engine::DecodeWav("fuzz", std::span(data, size));
    // Rejecting the bytes is a valid outcome; the checks below bind accepted clips.
    if (!clip) return 0;
    if (clip->channels() < 1 || clip->frequency() <= 0 || clip->samples() < 0) std::abort();
    for (int f = 0; f < clip->samples(); ++f)
        for (int c = 0; c < clip->channels(); ++c) {
            const float v = clip->GetSample(f, c);
            if (!std::isfinite(v) || v < -1.0f || v > 1.0f) std::abort();
        }
    return 0;
}

}  // namespace tress_fuzz
