/*
 * Checks how queued finger and key events become per-frame state: touch phases and positions, and
 * the one-frame down and up edges of a key. Events are queued first and read back after a step,
 * since the step is what applies them.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(InputTest, QueuedFingersPassThroughTheirPhasesFrameByFrame) {
    engine::HeadlessHarness harness;
    Input::QueueFingerDown(0, {10, 20});
    harness.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The mouse position follows the finger, so code that reads the mouse also works with touch.
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(10, 20));
    harness.Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueueFingerMove(0, {15, 20});
    Input::QueueFingerDown(1, {100, 100});
    harness.Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured against the previous frame: (15,20) - (10,20) = (5,0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(5, 0));
    EXPECT_EQ(Input::GetTouch(0).previousPosition, engine::Vector2(10, 20));
    Input::QueueFingerUp(0, {15, 20});
    harness.Step(1);
    // A lookup by finger id stops finding the touch in the very frame that handles its up; the
    // count is checked a frame later.
    EXPECT_EQ(Input::FindTouch(0), nullptr);
    harness.Step(1);
    EXPECT_EQ(Input::touchCount(), 1) << "an ended touch leaves at the next frame";
    Input::QueueFingerMove(7, {0, 0});   // a finger that never went down is ignored
    Input::QueueFingerDown(99, {0, 0});  // out of range
    harness.Step(1);
    // The one touch left is finger 1, still down, so neither stray event added an entry.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(InputTest, KeyEdgesLastOneFrame) {
    engine::HeadlessHarness harness;
    Input::QueueKey(engine::KeyCode::Back, true);
    harness.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Back));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));
    // Nothing is queued for this frame, so the down edge must clear by itself while the held state
    // stays.
    harness.Step(1);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Back));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));
    Input::QueueKey(engine::KeyCode::Back, false);
    harness.Step(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Back));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Back));
}

}  // namespace
