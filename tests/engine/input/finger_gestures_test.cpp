/*
 * Feeds raw finger and scroll events into the input queue, steps a headless engine frame by frame,
 * and checks which gesture events come out, in what order and with what values. Queued input takes
 * effect when the harness steps, so the queue calls made between two steps form one frame. The
 * gesture events are shared static state; the fixture's recorder listens to them and turns them
 * into text that tests compare as a whole log. Swipe tests mostly go through one helper that plays
 * a complete two-finger gesture from down to up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/runtime/headless_harness.h"

namespace {

using engine::FingerGestures;
using engine::Input;
using engine::SwipeDirection;
using engine::Vector2;

// Coordinates are cut toward zero, so 10.9 would print as 10; the expected strings use whole
// pixels.
std::string Str(Vector2 v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%d,%d)", int(v.x), int(v.y));
    return buf;
}

std::string Line(const char* what, int index, Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %d%s", what, index, Str(p).c_str());
    return buf;
}

// Subscribes to every gesture event for its lifetime and writes what it saw as text.
struct Recorder {
    // Holds the events of all four subscriptions in arrival order, so one comparison checks order
    // as well as content. The vectors below keep typed values for checks that need a tolerance or
    // a count.
    std::vector<std::string> log;
    std::vector<float> held;
    // Sampled inside the up handler, because a count read after the step could not show whether
    // the finger had already left when the event was raised.
    std::vector<int> touchesSeenAtUp;
    std::vector<SwipeDirection> swipes;
    std::vector<float> swipeSpeeds;
    engine::SubscriptionId down, move, up, swipe;

    Recorder() {
        down = FingerGestures::OnFingerDown.Subscribe(
            [this](int i, Vector2 p) { log.push_back(Line("down", i, p)); });
        move = FingerGestures::OnFingerMove.Subscribe([this](int i, Vector2 p) {
            log.push_back(Line("move", i, p) + " from " +
                          Str(FingerGestures::GetFinger(i).previousPosition));
        });
        up = FingerGestures::OnFingerUp.Subscribe([this](int i, Vector2 p, float t) {
            log.push_back(Line("up", i, p));
            held.push_back(t);
            touchesSeenAtUp.push_back(FingerGestures::touchCount());
        });
        swipe = FingerGestures::OnTwoFingerSwipe.Subscribe(
            [this](Vector2 start, SwipeDirection d, float speed) {
                // The direction's number takes the place of the finger index, so a right swipe
                // starting at (230,300) logs as "swipe 1(230,300)".
                log.push_back(Line("swipe", int(d), start));
                swipes.push_back(d);
                swipeSpeeds.push_back(speed);
            });
    }
    // The events are static and outlive the recorder, while the handlers capture this; a handler
    // left subscribed would run on a destroyed object in a later test.
    ~Recorder() {
        FingerGestures::OnFingerDown.Unsubscribe(down);
        FingerGestures::OnFingerMove.Unsubscribe(move);
        FingerGestures::OnFingerUp.Unsubscribe(up);
        FingerGestures::OnTwoFingerSwipe.Unsubscribe(swipe);
    }
};

class FingerGesturesTest : public ::testing::Test {
protected:
    // Runs after rec's constructor has subscribed, so the tests depend on Reset leaving the
    // subscriptions in place.
    void SetUp() override { FingerGestures::Reset(); }
    engine::HeadlessHarness harness{0.1f};  // 0.1 s frames keep held times readable
    // Declared after the harness, so it is destroyed first and unsubscribes while the harness
    // still exists.
    Recorder rec;
};

TEST_F(FingerGesturesTest, TapRaisesDownThenUpWithTheTimeHeld) {
    Input::QueueFingerDown(0, {10, 20});
    harness.Step(1);
    ASSERT_EQ(FingerGestures::touchCount(), 1);
    EXPECT_EQ(FingerGestures::touches()[0]->index, 0);
    harness.Step(2);
    // The frame of the down counts as zero time, so two more 0.1 s frames give 0.2, and the frame
    // that lifts the finger brings the reported time to 0.3.
    EXPECT_NEAR(FingerGestures::GetFinger(0).timeHeldDown(), 0.2f, 1e-4f);
    Input::QueueFingerUp(0, {10, 20});
    harness.Step(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down 0(10,20)", "up 0(10,20)"}));
    ASSERT_EQ(rec.held.size(), 1u);
    EXPECT_NEAR(rec.held[0], 0.3f, 1e-4f);
    EXPECT_EQ(rec.touchesSeenAtUp[0], 0) << "the lifted finger is no longer a touch";
    EXPECT_FALSE(FingerGestures::GetFinger(0).isDown);
}

TEST_F(FingerGesturesTest, DragReportsOneMovePerFrameWithThePreviousReportedPosition) {
    Input::QueueFingerDown(0, {100, 100});
    harness.Step(1);
    Input::QueueFingerMove(0, {110, 100});
    Input::QueueFingerMove(0, {120, 100});  // same frame: one move, to the latest point
    harness.Step(1);
    Input::QueueFingerMove(0, {120, 100});  // no change: nothing to report
    harness.Step(1);
    Input::QueueFingerMove(0, {150, 90});
    // Shares a frame with the last move, which must still be reported, and before the up.
    Input::QueueFingerUp(0, {150, 90});
    harness.Step(1);
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"down 0(100,100)", "move 0(120,100) from (100,100)",
                                        "move 0(150,90) from (120,100)", "up 0(150,90)"}));
}

TEST_F(FingerGesturesTest, SecondFingerDownWhileTheFirstIsDown) {
    Input::QueueFingerDown(0, {10, 10});
    harness.Step(1);
    Input::QueueFingerDown(1, {300, 40});
    harness.Step(1);
    ASSERT_EQ(FingerGestures::touchCount(), 2);
    EXPECT_EQ(FingerGestures::touches()[0]->index, 0);
    EXPECT_EQ(FingerGestures::touches()[1]->index, 1);
    EXPECT_EQ(FingerGestures::GetFinger(1).position, Vector2(300, 40));
    Input::QueueFingerUp(0, {10, 10});
    harness.Step(1);
    Input::QueueFingerUp(1, {300, 40});
    harness.Step(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down 0(10,10)", "down 1(300,40)", "up 0(10,10)",
                                                 "up 1(300,40)"}));
    // Finger 1 is still down when finger 0 lifts, which gives 1; the second up leaves 0.
    EXPECT_EQ(rec.touchesSeenAtUp, (std::vector<int>{1, 0}));
    // Finger 0 is down from frame 1 to frame 3 and finger 1 from frame 2 to frame 4, so both are
    // held for two frames.
    EXPECT_NEAR(rec.held[0], 0.2f, 1e-4f);
    EXPECT_NEAR(rec.held[1], 0.2f, 1e-4f);
}

// Two fingers down, both moved by `travel` over two frames, then both lifted.
void TwoFingerSwipe(engine::HeadlessHarness& harness, Vector2 travelA, Vector2 travelB) {
    // The fingers start 60 pixels apart on one row. A swipe is expected to start at their
    // midpoint, ((200 + 260) / 2, 300) = (230,300).
    const Vector2 a(200, 300), b(260, 300);
    Input::QueueFingerDown(0, a);
    Input::QueueFingerDown(1, b);
    harness.Step(1);
    Input::QueueFingerMove(0, a + travelA * 0.5f);
    Input::QueueFingerMove(1, b + travelB * 0.5f);
    harness.Step(1);
    Input::QueueFingerMove(0, a + travelA);
    Input::QueueFingerMove(1, b + travelB);
    harness.Step(1);
    // The ups repeat the last positions, so lifting adds no travel. This step comes three frames
    // after the downs, 0.3 s in the fixture.
    Input::QueueFingerUp(0, a + travelA);
    Input::QueueFingerUp(1, b + travelB);
    harness.Step(1);
}

TEST_F(FingerGesturesTest, TwoFingerSwipesGiveTheirDirectionFlags) {
    struct Case {
        Vector2 travelA, travelB;
        SwipeDirection expected;
    };
    // Positive y counts as up. The two travels may differ a little, as (-200,0) and (-180,20) do,
    // and still make one swipe. The 40 pixel case is 40 / 160 * 2.54 = 0.64 cm.
    const Case cases[] = {
        {{200, 0}, {200, 10}, SwipeDirection::Right},
        {{-200, 0}, {-180, 20}, SwipeDirection::Left},
        {{0, 200}, {10, 190}, SwipeDirection::Up},
        {{0, -200}, {0, -200}, SwipeDirection::Down},
        {{150, 150}, {150, 150}, SwipeDirection::None},  // diagonal
        {{200, 0}, {-200, 0}, SwipeDirection::None},     // a pinch, not a swipe
        {{40, 0}, {40, 0}, SwipeDirection::None},        // under 0.8 cm at 160 dpi
    };
    // The values are separate bits, and the recorder writes the same numbers into the log.
    EXPECT_EQ(int(SwipeDirection::Right), 1);
    EXPECT_EQ(int(SwipeDirection::Left), 2);
    EXPECT_EQ(int(SwipeDirection::Up), 4);
    EXPECT_EQ(int(SwipeDirection::Down), 8);
    for (const Case& c : cases) {
        // The recorder keeps adding across cases, so both lists start empty for the size checks
        // below.
        rec.swipes.clear();
        rec.log.clear();
        TwoFingerSwipe(harness, c.travelA, c.travelB);
        // For None no event may be raised at all; an event carrying None would fail here too.
        if (c.expected == SwipeDirection::None) {
            EXPECT_TRUE(rec.swipes.empty()) << int(c.travelA.x) << "," << int(c.travelA.y);
            continue;
        }
        ASSERT_EQ(rec.swipes.size(), 1u);
        EXPECT_EQ(rec.swipes[0], c.expected);
        // Raised before the fingers' ups, so a gate closing on the last up already knows it.
        EXPECT_EQ(rec.log[rec.log.size() - 3].rfind("swipe", 0), 0u);
        // The log ends with the swipe, the up of finger 0 and the up of finger 1, so the swipe is
        // third from the end.
        EXPECT_EQ(rec.log[rec.log.size() - 3], Line("swipe", int(c.expected), {230, 300}));
    }
    EXPECT_EQ(FingerGestures::touchCount(), 0);
    // The distance is physical: the same 100 pixels are too short on a 480 dpi phone.
    engine::Screen::SetDpi(480.0f);  // the engine hands the screen's dpi to the recognizer
    rec.swipes.clear();
    // Here 100 pixels are 100 / 480 * 2.54 = 0.53 cm, short of the 0.8 cm limit.
    TwoFingerSwipe(harness, {100, 0}, {100, 0});
    EXPECT_TRUE(rec.swipes.empty());
    engine::Screen::SetDpi(0.0f);
    // With a dpi of zero the same travel must count again, so a zero must not put the limit out of
    // reach.
    TwoFingerSwipe(harness, {100, 0}, {100, 0});
    EXPECT_EQ(rec.swipes.size(), 1u);
}

TEST_F(FingerGesturesTest, SwipeSpeedAndOneOrThreeFingersMakeNoSwipe) {
    TwoFingerSwipe(harness, {0, 300}, {0, 300});
    ASSERT_EQ(rec.swipeSpeeds.size(), 1u);
    // The time runs from the downs to the ups, three frames, and not just to the last move, which
    // would give 300 / 0.2 = 1500 instead of 1000.
    EXPECT_NEAR(rec.swipeSpeeds[0], 300.0f / 0.3f, 1.0f);  // pixels per second
    rec.swipes.clear();
    Input::QueueFingerDown(0, {0, 0});
    harness.Step(1);
    Input::QueueFingerMove(0, {400, 0});
    Input::QueueFingerUp(0, {400, 0});
    harness.Step(1);
    Input::QueueFingerDown(0, {0, 0});
    Input::QueueFingerDown(1, {50, 0});
    Input::QueueFingerDown(2, {100, 0});
    harness.Step(1);
    // Each finger travels 400 pixels to the right from its own start, far enough for a swipe, so
    // the number of fingers is what rules it out.
    for (int i = 0; i < 3; ++i)
        Input::QueueFingerMove(i, {50.0f * float(i) + 400, 0});
    for (int i = 0; i < 3; ++i)
        Input::QueueFingerUp(i, {50.0f * float(i) + 400, 0});
    harness.Step(1);
    EXPECT_TRUE(rec.swipes.empty());
}

TEST_F(FingerGesturesTest, TouchpadScrollCountsAsATwoFingerSwipeOnceItRests) {
    Input::Apply({engine::InputEvent::Kind::FingerMove, 0, {500, 400}, engine::KeyCode::None});
    for (int i = 0; i < 3; ++i) {
        Input::Queue({engine::InputEvent::Kind::Scroll, 0, {-1.0f, 0.1f}, engine::KeyCode::None});
        harness.Step(1);
    }
    EXPECT_TRUE(rec.swipes.empty()) << "still scrolling";
    // The three scrolls add up to (-3, 0.3), mostly leftward. The swipe is due within two frames
    // without scroll input.
    harness.Step(2);
    ASSERT_EQ(rec.swipes.size(), 1u);
    EXPECT_EQ(rec.swipes[0], SwipeDirection::Left);
    harness.Step(5);
    EXPECT_EQ(rec.swipes.size(), 1u) << "one scroll, one swipe";
    Input::Queue({engine::InputEvent::Kind::Scroll, 0, {0.0f, 0.5f}, engine::KeyCode::None});
    harness.Step(4);
    EXPECT_EQ(rec.swipes.size(), 1u) << "a nudge of the wheel is not a swipe";
}

TEST_F(FingerGesturesTest, HandlersMayUnsubscribeDuringDispatchAndLostFingersAreForgotten) {
    int calls = 0;
    // Captured by reference, because the real id is known only after Subscribe returns, when the
    // handler already exists.
    engine::SubscriptionId id = 0;
    id = FingerGestures::OnFingerDown.Subscribe([&](int, Vector2) {
        ++calls;
        FingerGestures::OnFingerDown.Unsubscribe(id);
    });
    Input::QueueFingerDown(0, {1, 1});
    // Both downs fall in one frame, so the handler must already be gone when the second is
    // dispatched. The finger count of 2 shows that unsubscribing does not disturb the tracking.
    Input::QueueFingerDown(1, {2, 2});
    harness.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FingerGestures::touchCount(), 2);
    // Drops the touches without queuing any up, so the recognizer has to notice on its next frame
    // that they are missing.
    Input::Reset();
    harness.Step(1);
    EXPECT_EQ(FingerGestures::touchCount(), 0) << "an input reset leaves no ghost fingers";
}

}  // namespace
