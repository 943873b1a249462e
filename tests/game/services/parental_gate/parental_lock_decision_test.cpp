// The gate's judgement fed by the real gesture recognizer, frame by frame, without a world: fast
// enough for a million random one-finger sequences.
#include "game/services/parental_gate/parental_lock_decision.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"

namespace {

using engine::FingerGestures;
using engine::Input;
using engine::SwipeDirection;
using engine::Vector2;
using game::ParentalLockDecision;

// The bench advances time by one sixtieth of a second per frame, independent of the real clock.
constexpr float kDt = 1.0f / 60.0f;
constexpr SwipeDirection kDirections[] = {SwipeDirection::Right, SwipeDirection::Left,
                                          SwipeDirection::Up, SwipeDirection::Down};

// Gives the direction as a vector of length 1, with y pointing up. Down shares the default branch
// with any other value, so only the four plain directions may be passed.
Vector2 Unit(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Right:
            return {1, 0};
        case SwipeDirection::Left:
            return {-1, 0};
        case SwipeDirection::Up:
            return {0, 1};
        default:
            return {0, -1};
    }
}

// The gesture recognizer and a decision wired as the gate wires them.
class GateBench {
public:
    // The events are static, so input left by an earlier test is cleared before the handlers are
    // attached. The handlers hold a pointer to this bench, which therefore has to stay at its
    // address while they are subscribed.
    GateBench() {
        Input::Reset();
        FingerGestures::Reset();
        down_ = FingerGestures::OnFingerDown.Subscribe([this](int, Vector2) {
            if (open_) decision.OnFingerDown();
        });
        up_ = FingerGestures::OnFingerUp.Subscribe([this](int, Vector2, float held) {
            // The decision is told how many fingers the recognizer still counts at this moment. A
            // finger up counts as a close only when the decision answers Close; an ignored one
            // leaves the counter alone.
            if (open_ &&
                decision.OnFingerUp(engine::Time::time(), held, FingerGestures::touchCount()) ==
                    ParentalLockDecision::FingerUp::Close)
                ++closes;
        });
        swipe_ =
            FingerGestures::OnTwoFingerSwipe.Subscribe([this](Vector2, SwipeDirection d, float) {
                if (open_) decision.OnTwoFingerSwipe(d);
            });
    }
    // The recognizer's events outlive the bench, so a handler left subscribed would call into a
    // destroyed object.
    ~GateBench() {
        FingerGestures::OnFingerDown.Unsubscribe(down_);
        FingerGestures::OnFingerUp.Unsubscribe(up_);
        FingerGestures::OnTwoFingerSwipe.Unsubscribe(swipe_);
        Input::Reset();
        FingerGestures::Reset();
    }

    // Fingers may already be down at this point. Their earlier down events were not passed on,
    // because the handlers check open_ first.
    void Open(SwipeDirection asked) {
        decision.Begin(asked, engine::Time::time());
        open_ = true;
        closes = 0;
    }
    // One frame: the queued input applies, the recognizer raises its events.
    void Frame() {
        // Time moves on before the input is applied and the recognizer runs, so the events raised
        // in this frame carry the new time.
        engine::Time::BeginFrame(kDt);
        Input::BeginFrame();
        FingerGestures::Update();
        engine::Time::EndFrame();
    }
    void Forget() {
        // Closed first, so nothing raised by the resets can reach the decision. The subscriptions
        // survive the resets, which lets the same bench serve the next round.
        open_ = false;
        Input::Reset();
        FingerGestures::Reset();
    }

    ParentalLockDecision decision;
    int closes = 0;

private:
    bool open_ = false;
    engine::SubscriptionId down_ = 0, up_ = 0, swipe_ = 0;
};

// Two fingers side by side travel `distance` pixels one way over six frames, then lift.
void TwoFingerSwipe(GateBench& bench, Vector2 start, Vector2 travel) {
    // The second finger is placed across the direction of travel, so the two run in parallel: 60
    // pixels above the first for a sideways swipe, 60 to its right for a vertical one.
    const Vector2 apart = std::abs(travel.x) > std::abs(travel.y) ? Vector2(0, 60) : Vector2(60, 0);
    Input::QueueFingerDown(0, start);
    Input::QueueFingerDown(1, start + apart);
    bench.Frame();
    for (int i = 1; i <= 6; ++i) {
        // Positions are computed from the start and not added up, so the last step lands on the
        // full travel. A travel of 300 pixels moves 50 per frame.
        Input::QueueFingerMove(0, start + travel * (float(i) / 6));
        Input::QueueFingerMove(1, start + apart + travel * (float(i) / 6));
        bench.Frame();
    }
    Input::QueueFingerUp(0, start + travel);
    // The fingers lift in separate frames, so one is still down when the first finger up arrives.
    // The whole swipe must nevertheless close the gate just once.
    bench.Frame();
    Input::QueueFingerUp(1, start + apart + travel);
    bench.Frame();
}

TEST(ParentalLockDecisionTest, AGrownUpsSwipeInTheAskedDirectionPassesEveryTimeAnyOtherFails) {
    GateBench bench;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(200, 600), length(120, 400);
    // 200 rounds of 4 asked by 4 swiped directions make 3200 swipes, of which the 800 matching
    // ones must pass and the rest fail.
    for (int round = 0; round < 200; ++round) {
        for (SwipeDirection asked : kDirections) {
            for (SwipeDirection swiped : kDirections) {
                bench.Open(asked);
                TwoFingerSwipe(bench, {pos(rng), pos(rng)}, Unit(swiped) * length(rng));
                ASSERT_EQ(bench.closes, 1) << "every completed touch closes the gate";
                ASSERT_EQ(bench.decision.result(), swiped == asked)
                    << "asked " << int(asked) << ", swiped " << int(swiped);
                bench.Forget();
            }
        }
    }
}

TEST(ParentalLockDecisionTest, AMillionRandomOneFingerSequencesNeverPass) {
    GateBench bench;
    // A fixed seed repeats the same sequences in each run, so the sequence number in a failure
    // message can be found again.
    std::mt19937 rng(20261223);
    std::uniform_real_distribution<float> coord(0, 1280), unit(0, 1);
    std::uniform_int_distribution<int> finger(0, 9), kind(0, 2), touches(1, 3), steps(1, 12);
    int closedSequences = 0;
    for (int sequence = 0; sequence < 1'000'000; ++sequence) {
        bench.Open(kDirections[rng() % 4]);
        // Sometimes the finger that opened the gate is still down.
        const bool heldOver = unit(rng) < 0.2f;
        if (heldOver) {
            Input::QueueFingerDown(0, {coord(rng), coord(rng)});
            bench.Frame();
        }
        const int count = touches(rng);
        // A touch ends with its finger up and a frame of its own before the next one begins.
        // Finger numbers change between touches, but two fingers are never down together.
        for (int t = 0; t < count; ++t) {
            // The first touch of such a sequence takes over finger 0, which is already down. It
            // continues from the recognizer's position and queues no second down.
            const bool continuing = heldOver && t == 0;
            const int f = continuing ? 0 : finger(rng);
            Vector2 p = continuing ? FingerGestures::GetFinger(0).position
                                   : Vector2{coord(rng), coord(rng)};
            if (!continuing) Input::QueueFingerDown(f, p);
            const int k = kind(rng);  // 0 tap, 1 drag, 2 flick
            const int moves = k == 0 ? 0 : k == 1 ? steps(rng) : 2;
            // The velocity is in pixels per frame: up to 450 on an axis for a flick and up to 60
            // for a drag. A random 0.9 gives 360 or 48.
            const Vector2 velocity{(unit(rng) - 0.5f) * (k == 2 ? 900 : 120),
                                   (unit(rng) - 0.5f) * (k == 2 ? 900 : 120)};
            for (int m = 0; m < moves; ++m) {
                // The frame runs before the move is queued, so the down is applied by itself first
                // and the last move shares a frame with the finger up. A tap has no moves, and its
                // down and up fall into one frame.
                bench.Frame();
                p += velocity;
                Input::QueueFingerMove(f, p);
            }
            Input::QueueFingerUp(f, p);
            bench.Frame();
        }
        if (bench.decision.result()) FAIL() << "sequence " << sequence << " passed the gate";
        // The comparison adds 0 or 1, so a sequence that closed more than once still counts once.
        closedSequences += bench.closes > 0;
        bench.Forget();
    }
    // Only the sequences whose sole finger was down before the gate stay open.
    EXPECT_GT(closedSequences, 700'000);
}

TEST(ParentalLockDecisionTest, TheFingerThatOpenedTheGateDoesNotCloseItATapDoes) {
    GateBench bench;
    Input::QueueFingerDown(0, {100, 100});
    bench.Frame();
    bench.Frame();
    // The gate opens two frames after the finger went down, so the decision has seen no down to
    // match the coming finger up and ignores it.
    bench.Open(SwipeDirection::Up);
    Input::QueueFingerUp(0, {100, 100});
    bench.Frame();
    EXPECT_EQ(bench.closes, 0);
    EXPECT_FALSE(bench.decision.closing());

    Input::QueueFingerDown(0, {300, 300});
    bench.Frame();
    Input::QueueFingerUp(0, {300, 300});
    bench.Frame();
    // A complete tap does close the gate, but without a pass.
    EXPECT_EQ(bench.closes, 1);
    EXPECT_FALSE(bench.decision.result());
}

TEST(ParentalLockDecisionTest, AFingerUpWithoutADownIsIgnored) {
    ParentalLockDecision d;
    d.Begin(SwipeDirection::Left, 0.0f);
    // The same rule without the recognizer: no OnFingerDown() came after Begin(), so a finger up
    // is ignored even with no other finger left on the screen.
    EXPECT_EQ(d.OnFingerUp(1.0f, 0.1f, 0), ParentalLockDecision::FingerUp::Ignored);
    EXPECT_FALSE(d.closing());
}

TEST(ParentalLockDecisionTest, RightButtonDragIsTheMouseOnlyWayThrough) {
    struct Case {
        Vector2 travel;
        bool passes;
    } cases[] = {
        {{0, 200}, true},     // the asked direction (Up)
        {{0, -200}, false},   // the wrong way
        {{200, 0}, false},    // sideways
        {{3, 2}, false},      // a right click
        {{150, 150}, false},  // diagonal: no direction
    };
    for (const Case& c : cases) {
        ParentalLockDecision d;
        d.Begin(SwipeDirection::Up, 0.0f);
        d.OnRightButtonDown({400, 300});
        // The drag runs from (400, 300) to that point plus the travel, so the first case ends at
        // (400, 500). The return value says that the gate closes, and result() says separately
        // whether it was passed.
        EXPECT_TRUE(d.OnRightButtonUp(Vector2(400, 300) + c.travel)) << "any right press closes";
        EXPECT_EQ(d.result(), c.passes) << c.travel.x << "," << c.travel.y;
        EXPECT_FALSE(d.OnRightButtonUp({0, 0})) << "closes once";
    }
    ParentalLockDecision early;
    early.Begin(SwipeDirection::Up, 0.0f);
    // No OnRightButtonDown() came after Begin(), so there is no starting point to measure from,
    // however far up the release lies.
    EXPECT_FALSE(early.OnRightButtonUp({400, 600})) << "a press from before the gate is no drag";
}

TEST(ParentalLockDecisionTest, EachDirectionIsChosen) {
    engine::Random::Seed(3);
    // Indexed by the number behind the direction. The slots 0, 3, 5, 6 and 7 must stay empty,
    // which leaves 1, 2, 4 and 8 for the four directions.
    int seen[9] = {};
    // With an even choice 400 draws give about 100 per direction, so the bound of 60 leaves room
    // for chance, and the seed keeps the outcome the same in each run.
    for (int i = 0; i < 400; ++i)
        ++seen[int(ParentalLockDecision::RandomDirection())];
    for (SwipeDirection d : kDirections)
        EXPECT_GT(seen[int(d)], 60) << int(d);
    EXPECT_EQ(seen[0] + seen[3] + seen[5] + seen[6] + seen[7], 0);
}

}  // namespace
