/*
 * Pins down how a keyframe curve turns a time into a value: at its keys, between them in each
 * interpolation mode, and outside their range. Expected numbers come from the curve's maths, with
 * small tolerances for rounding. The last test checks that a lookup carrying a search index agrees
 * with the plain lookup.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::CurveInterpolation;
using engine::Keyframe;

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsBeyondThem) {
    const CurveInterpolation modes[] = {CurveInterpolation::Smooth, CurveInterpolation::Linear,
                                        CurveInterpolation::Constant};
    for (CurveInterpolation mode : modes) {
        // Keys given out of order are sorted.
        AnimationCurve c({{0.5f, 2.0f}, {0.0f, 1.0f}, {1.0f, -1.0f}}, mode);
        EXPECT_FLOAT_EQ(c.Evaluate(-3.0f), 1.0f);
        EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 1.0f);
        EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.0f);
        EXPECT_FLOAT_EQ(c.Evaluate(1.0f), -1.0f);
        EXPECT_FLOAT_EQ(c.Evaluate(7.0f), -1.0f);
        EXPECT_FLOAT_EQ(c.lastKeyTime(), 1.0f);
    }
    // A curve without keys gives 0, and one with a single key gives that key's value even before
    // its time.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 4.0f}}).Evaluate(0.0f), 4.0f);
}

TEST(AnimationCurveTest, InterpolationModesBetweenKeys) {
    const AnimationCurve linear({{0, 0}, {1, 1}}, CurveInterpolation::Linear);
    const AnimationCurve step({{0, 0}, {1, 1}}, CurveInterpolation::Constant);
    const AnimationCurve smooth({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 0.0f);
    // With flat ends the curve is 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f) << "eases out of a flat end";
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // Slope 2 leaving the first key and arriving at the second gives 0.172 at 0.1 on a cubic
    // Hermite segment, well above the line's 0.1; flat tangents would give 0.028 and fail.
    const AnimationCurve slope({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 2, 0)});
    EXPECT_GT(slope.Evaluate(0.1f), linear.Evaluate(0.1f)) << "explicit tangents are kept";
}

TEST(AnimationCurveTest, AutomaticTangentsNeverOvershootTheKeys) {
    // A blink: open, shut fast, open slowly; and a ramp that levels off.
    const AnimationCurve blink({{0, 1}, {0.08f, 0.1f}, {0.3f, 1}});
    // The hard key is the middle one. A tangent of 1 there, the slope from first to last key,
    // would lift the flat second stretch above 1 before it comes back down.
    const AnimationCurve ramp({{0, 0}, {0.1f, 0.9f}, {1, 1}});
    for (float t = 0.0f; t <= 1.0f; t += 0.005f) {
        EXPECT_GE(blink.Evaluate(t), 0.1f - 1e-5f) << t;
        EXPECT_LE(blink.Evaluate(t), 1.0f + 1e-5f) << t;
        EXPECT_LE(ramp.Evaluate(t), 1.0f + 1e-5f) << t;
        EXPECT_LE(ramp.Evaluate(t), ramp.Evaluate(t + 0.005f) + 1e-5f) << "monotonic keys, "
                                                                       << "monotonic curve";
    }
}

TEST(AnimationCurveTest, AKeptSearchHintGivesTheSameValuesWhicheverWayTimeMoves) {
    const AnimationCurve c({{0, 0}, {0.2f, 1}, {0.5f, -1}, {0.6f, 2}, {1, 0}});
    int hint = 0;
    // The times step forward, jump back from 0.9 to 0.3, land on the first key and run past the
    // last, so an index left by one call is often wrong for the next.
    const float times[] = {0.05f, 0.1f, 0.25f, 0.55f, 0.9f, 0.3f, 0.0f, 0.61f, 0.15f, 2.0f, 0.7f};
    for (float t : times)
        EXPECT_FLOAT_EQ(c.Evaluate(t, hint), c.Evaluate(t)) << t;
    hint = 99;  // a stale hint from a longer curve
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f, hint), c.Evaluate(0.4f));
}

}  // namespace
