#include "app/capture_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A 300 Hz tone from `from` to `to` seconds, with 10 ms ramps at the ends that are smooth.
void AddTone(std::vector<float>& s, float from, float to, float amp, bool rampIn, bool rampOut) {
    const int a = int(from * kRate), b = int(to * kRate), ramp = kRate / 100;
    for (int i = a; i < b; ++i) {
        float g = 1.0f;
        if (rampIn && i - a < ramp) g = float(i - a) / ramp;
        if (rampOut && b - i < ramp) g = float(b - i) / ramp;
        // Starts on a crest when not ramped in, as a loop started at a loud sample would.
        const float phase = 2.0f * std::numbers::pi_v<float> * 300.0f * float(i - a) / kRate;
        s[std::size_t(i)] = amp * g * (rampIn ? std::sin(phase) : std::cos(phase));
    }
}

TEST(CaptureAnalysisTest, FindsEachSoundAndTellsASmoothEdgeFromACut) {
    struct Case {
        bool rampIn, rampOut;
        bool clicks;
    };
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        std::vector<float> s(std::size_t(kRate), 0.0f);
        AddTone(s, 0.1f, 0.3f, 0.5f, true, true);  // a well-made sound first
        // A quarter cycle past a whole number of cycles: an end that is not ramped is on a crest.
        AddTone(s, 0.5f, 0.7f + 1.0f / 1200.0f, 0.5f, c.rampIn, c.rampOut);
        const auto clip = engine::AudioClip::FromFloat("capture", s, 1, kRate);
        const auto report = app::AnalyseCapture(*clip);
        ASSERT_EQ(report.sounds.size(), 2u);
        EXPECT_FALSE(report.sounds[0].clicks());
        EXPECT_EQ(report.sounds[1].clicks(), c.clicks) << c.rampIn << c.rampOut;
        EXPECT_EQ(report.clicks(), c.clicks ? 1 : 0);
        EXPECT_NEAR(report.sounds[1].start, 0.5f, 0.001f);
        EXPECT_NEAR(report.peak, 0.5f, 0.001f);
    }
    EXPECT_NEAR(app::Dbfs(0.5f), -6.02f, 0.01f);
}

}  // namespace
