// The browser's clips are resampled before they reach its audio: a tone must come out as the
// same tone, as loud, without the mirrored copy a straight-line stretch puts near the top of
// hearing, and each channel must stay its own.
#include "engine/audio/clip_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::vector<float> Tone(float hz, int rate, int frames, int channels, float amplitude = 0.5f) {
    std::vector<float> s(std::size_t(frames * channels), 0.0f);
    for (int i = 0; i < frames; ++i)
        s[std::size_t(i * channels)] =
            amplitude * float(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return s;
}

// Amplitude of one frequency in one channel (a single-bin Fourier sum over whole periods).
double Level(const std::vector<float>& s, int channels, int channel, double hz, int rate) {
    const std::size_t frames = s.size() / std::size_t(channels);
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double a = 2.0 * std::numbers::pi * hz * double(i) / rate;
        re += s[i * std::size_t(channels) + std::size_t(channel)] * std::cos(a);
        im += s[i * std::size_t(channels) + std::size_t(channel)] * std::sin(a);
    }
    return 2.0 * std::sqrt(re * re + im * im) / double(frames);
}

TEST(ClipResamplerTest, UpToTheBrowsersRateKeepsTheToneAndLeavesNoMirror) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{22050, 48000}, Case{22050, 44100}, Case{44100, 22050}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const auto in = Tone(5000.0f, c.from, c.from, 2);  // one second, left channel only
        const auto out = engine::ClipResampler::Resample(in, 2, c.from, c.to);
        ASSERT_EQ(out.size(), std::size_t(2 * c.to));
        EXPECT_NEAR(Level(out, 2, 0, 5000.0, c.to), 0.5, 0.01) << "the tone, as loud";
        EXPECT_LT(Level(out, 2, 1, 5000.0, c.to), 1e-6) << "the silent channel stays silent";
        if (c.to > c.from) {  // where a straight-line stretch leaves the tone's mirror image
            EXPECT_LT(Level(out, 2, 0, c.from - 5000.0, c.to), 0.5 * 1e-3);  // a line: 0.04
        }
    }
}

TEST(ClipResamplerTest, EdgeCases) {
    const std::vector<float> two = {0.25f, -0.25f};
    EXPECT_EQ(engine::ClipResampler::Resample(two, 1, 22050, 22050), two);
    EXPECT_TRUE(engine::ClipResampler::Resample({}, 1, 22050, 48000).empty());
    EXPECT_TRUE(engine::ClipResampler::Resample(two, 0, 22050, 48000).empty());
    EXPECT_TRUE(engine::ClipResampler::Resample(two, 1, 0, 48000).empty());
    EXPECT_EQ(engine::ClipResampler::Resample(two, 1, 22050, 44100).size(), 4u);
}

}  // namespace
