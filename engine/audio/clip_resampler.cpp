#include "engine/audio/clip_resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

constexpr int kHalfTaps = 16;      // input samples either side of the output point
constexpr int kSteps = 256;        // kernel table entries per input sample
constexpr float kPassBand = 0.9f;  // of the lower rate's Nyquist frequency: the rest is cut

// c·sinc(c·x) under a Blackman window over ±reach input samples, tabulated from x = 0 outwards;
// c is the cutoff as a fraction of the input's Nyquist frequency.
std::vector<float> Kernel(float cutoff, int reach) {
    std::vector<float> k(std::size_t(reach * kSteps + 2), 0.0f);
    for (std::size_t i = 0; i < k.size(); ++i) {
        const double x = double(i) / kSteps;
        if (x >= reach) break;
        const double cx = std::numbers::pi * double(cutoff) * x;
        const double sinc = x == 0.0 ? 1.0 : std::sin(cx) / cx;
        const double phase = std::numbers::pi * x / reach;
        const double w = 0.42 + 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
        k[i] = float(double(cutoff) * sinc * w);
    }
    return k;
}

}  // namespace

std::vector<float> ClipResampler::Resample(std::span<const float> samples, int channels,
                                           int fromRate, int toRate) {
    if (samples.empty() || channels < 1 || fromRate < 1 || toRate < 1) return {};
    if (fromRate == toRate) return {samples.begin(), samples.end()};
    const std::size_t ch = std::size_t(channels);
    const std::size_t frames = samples.size() / ch;
    const std::size_t outFrames =
        std::size_t((std::uint64_t(frames) * std::uint64_t(toRate) + std::uint64_t(fromRate) - 1) /
                    std::uint64_t(fromRate));
    // Going down in rate the filter follows the new, lower Nyquist frequency, and reaches as
    // many of the new samples either side as it does going up.
    const float ratio = std::min(1.0f, float(toRate) / float(fromRate));
    const float cutoff = kPassBand * ratio;
    const int reach = int(std::ceil(float(kHalfTaps) / ratio));
    const std::vector<float> kernel = Kernel(cutoff, reach);
    const auto tap = [&](double distance) {
        const double at = std::abs(distance) * kSteps;
        const std::size_t i = std::size_t(at);
        if (i + 1 >= kernel.size()) return 0.0f;
        const float f = float(at - double(i));
        return kernel[i] + (kernel[i + 1] - kernel[i]) * f;
    };
    std::vector<float> out(outFrames * ch, 0.0f);
    const double step = double(fromRate) / double(toRate);
    for (std::size_t j = 0; j < outFrames; ++j) {
        const double t = double(j) * step;  // position in input frames
        const long centre = long(std::floor(t));
        const long first = std::max(0L, centre - reach + 1);
        const long last = std::min(long(frames) - 1, centre + reach);
        for (long k = first; k <= last; ++k) {
            const float w = tap(t - double(k));
            if (w == 0.0f) continue;
            for (std::size_t c = 0; c < ch; ++c)
                out[j * ch + c] += w * samples[std::size_t(k) * ch + c];
        }
    }
    return out;
}

}  // namespace engine
