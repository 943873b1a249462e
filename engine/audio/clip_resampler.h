#pragma once
// ClipResampler: band-limited resampling of a clip's samples (a windowed-sinc filter). The
// OpenAL backend uses it where the device cannot be asked for a good resampler of its own, as in
// a browser, whose audio stretches a clip made at 22050 Hz with straight lines between samples
// and so mirrors every tone up near the top of hearing.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class ClipResampler {
public:
    // Interleaved samples of `channels` channels at fromRate, as the same sound at toRate
    // (ceil(frames * toRate / fromRate) frames). A copy when the rates match; empty for no
    // samples or a rate or channel count below 1.
    static std::vector<float> Resample(std::span<const float> samples, int channels, int fromRate,
                                       int toRate);
};

}  // namespace engine
