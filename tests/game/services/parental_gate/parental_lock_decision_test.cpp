// The gate's judgement fed by the real gesture recognizer, frame by frame, without a world: fast
// enough for a million random child sequences. TRESS_GATE_MONKEY=N runs N of each kind instead
// (the figures in the notes come from large runs).
#include "game/services/parental_gate/parental_lock_decision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"

namespace {

using engine::FingerGestures;
using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::SwipeDirection;
using engine::Vector2;
using game::ParentalLockDecision;

constexpr float kDt = 1.0f / 60.0f;
constexpr SwipeDirection kDirections[] = {SwipeDirection::Right, SwipeDirection::Left,
                                          SwipeDirection::Up, SwipeDirection::Down};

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

long RunsOf(long ciDefault) {
    const char* n = std::getenv("TRESS_GATE_MONKEY");
    return n && std::atol(n) > 0 ? std::atol(n) : ciDefault;
}

KeyCode Digit(int d) {
    return KeyCode(int(KeyCode::Alpha0) + d);
}

// The gesture recognizer and a decision wired as the gate wires them: finger events, and the raw
// right-button and key events of each frame.
class GateBench {
public:
    GateBench() {
        Input::Reset();
        FingerGestures::Reset();
        FingerGestures::screenDpi = 160.0f;
        down_ = FingerGestures::OnFingerDown.Subscribe([this](int, Vector2) {
            if (open_) decision.OnFingerDown();
        });
        up_ = FingerGestures::OnFingerUp.Subscribe([this](int, Vector2, float held) {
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
    ~GateBench() {
        FingerGestures::OnFingerDown.Unsubscribe(down_);
        FingerGestures::OnFingerUp.Unsubscribe(up_);
        FingerGestures::OnTwoFingerSwipe.Unsubscribe(swipe_);
        FingerGestures::screenDpi = 0.0f;
        Input::Reset();
        FingerGestures::Reset();
    }

    void Open(SwipeDirection asked, ParentalLockDecision::Code code = {1, 2, 3, 4}) {
        decision.Begin(asked, code, engine::Time::time());
        open_ = true;
        closes = 0;
    }
    // One frame: the queued input applies, the recognizer raises its events, the gate reads the
    // rest. `opening` asks for the gate within the frame, before the fingers are told, as a
    // button's click does.
    void Frame(SwipeDirection opening = SwipeDirection::None) {
        engine::Time::BeginFrame(kDt);
        Input::BeginFrame();
        if (opening != SwipeDirection::None) Open(opening);
        FingerGestures::Update();
        for (const InputEvent& e : Input::frameEvents())
            if (open_ && decision.OnInputEvent(e)) ++closes;
        engine::Time::EndFrame();
    }
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
        Frame();
    }
    // Each sequence starts from a fresh clock: ten million of them would run game time into
    // days, where a float no longer tells one frame from the next.
    void Forget() {
        open_ = false;
        Input::Reset();
        FingerGestures::Reset();
        engine::Time::Reset();
    }

    ParentalLockDecision decision;
    int closes = 0;

private:
    bool open_ = false;
    engine::SubscriptionId down_ = 0, up_ = 0, swipe_ = 0;
};

// Two fingers side by side follow `path(t)` (t from 0 to 1) over `frames` frames, then lift.
template <typename Path>
void TwoFingers(GateBench& bench, Vector2 a, Vector2 b, int frames, Path path) {
    Input::QueueFingerDown(0, a);
    Input::QueueFingerDown(1, b);
    bench.Frame();
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        Input::QueueFingerMove(0, a + path(0, t));
        Input::QueueFingerMove(1, b + path(1, t));
        bench.Frame();
    }
    Input::QueueFingerUp(0, a + path(0, 1.0f));
    bench.Frame();
    Input::QueueFingerUp(1, b + path(1, 1.0f));
    bench.Frame();
}

// A grown-up's swipe: 2.5 to 6 cm, up to 12 degrees off the axis, a little wobble.
void AdultSwipe(GateBench& bench, std::mt19937& rng, SwipeDirection d) {
    std::uniform_real_distribution<float> pos(300, 700), cm(2.5f, 6.0f), tilt(-12, 12),
        wobble(-4, 4);
    std::uniform_int_distribution<int> frames(4, 14);
    const float angle = engine::Radians(tilt(rng));
    const Vector2 u = Unit(d);
    const Vector2 dir{u.x * std::cos(angle) - u.y * std::sin(angle),
                      u.x * std::sin(angle) + u.y * std::cos(angle)};
    const Vector2 travel = dir * (cm(rng) * 160.0f / 2.54f);
    const Vector2 side = std::abs(u.x) > 0 ? Vector2(0, 70) : Vector2(70, 0);
    const Vector2 a{pos(rng), pos(rng)};
    const float w0 = wobble(rng), w1 = wobble(rng);
    TwoFingers(bench, a, a + side, frames(rng), [&](int f, float t) {
        return travel * t + Vector2(-dir.y, dir.x) * ((f ? w1 : w0) * std::sin(t * 3.1416f));
    });
}

TEST(ParentalLockDecisionTest, GrownUpsPassOnEachDevicePathAndAWrongAnswerFails) {
    GateBench bench;
    std::mt19937 rng(7);
    const long runs = RunsOf(1000);
    long touchPasses = 0, keyPasses = 0;
    for (long round = 0; round < runs; ++round) {
        const SwipeDirection asked = kDirections[rng() % 4];
        bench.Open(asked);
        AdultSwipe(bench, rng, asked);
        touchPasses += bench.closes == 1 && bench.decision.result();
        bench.Forget();

        // The keyboard: read four words, type the digits (one with Shift held), then Enter.
        ParentalLockDecision::Code code{};
        for (int& d : code)
            d = int(rng() % 10);
        bench.Open(asked, code);
        for (int i = 0; i < 4; ++i) {
            if (i == 2) Input::QueueKey(KeyCode::LeftShift, true);
            bench.Key(Digit(code[std::size_t(i)]));
        }
        Input::QueueKey(KeyCode::LeftShift, false);
        bench.Key(KeyCode::Return);
        keyPasses += bench.closes == 1 && bench.decision.result();
        bench.Forget();
    }
    EXPECT_GE(double(touchPasses), 0.99 * double(runs));
    EXPECT_GE(double(keyPasses), 0.99 * double(runs));
    std::printf("[gate] grown-ups: %ld/%ld swipes, %ld/%ld typed codes passed\n", touchPasses, runs,
                keyPasses, runs);

    // Every other direction fails, and still closes the gate.
    for (SwipeDirection asked : kDirections) {
        for (SwipeDirection swiped : kDirections) {
            if (swiped == asked) continue;
            bench.Open(asked);
            AdultSwipe(bench, rng, swiped);
            EXPECT_EQ(bench.closes, 1);
            EXPECT_FALSE(bench.decision.result()) << int(asked) << " " << int(swiped);
            bench.Forget();
        }
    }
}

TEST(ParentalLockDecisionTest, KeysAnswerOnlyWithTheWholeCodeThenEnter) {
    struct Case {
        std::vector<KeyCode> keys;
        bool closes, passes;
    } cases[] = {
        {{Digit(1), Digit(2), Digit(3), Digit(4), KeyCode::Return}, true, true},
        {{Digit(1), Digit(2), Digit(3), Digit(4)}, false, false},  // waits for Enter
        {{Digit(1), Digit(2), Digit(3), KeyCode::Return}, true, false},
        {{Digit(1), Digit(3)}, true, false},  // a wrong digit answers at once
        {{Digit(1), Digit(2), Digit(3), Digit(4), Digit(4)}, true, false},
        {{KeyCode::LeftShift, KeyCode::F11, KeyCode::LeftControl}, false, false},
        {{KeyCode::Right}, true, false},  // an arrow key is no swipe
        {{KeyCode::Back}, true, false},
        {{KeyCode::Space, Digit(1), Digit(2), Digit(3), Digit(4), KeyCode::Return}, true, false},
    };
    GateBench bench;
    for (const Case& c : cases) {
        bench.Open(SwipeDirection::Right, {1, 2, 3, 4});
        for (KeyCode k : c.keys)
            bench.Key(k);
        EXPECT_EQ(bench.closes, c.closes ? 1 : 0) << "case " << (&c - cases);
        EXPECT_EQ(bench.decision.result(), c.passes) << "case " << (&c - cases);
        bench.Forget();
    }
}

// A child's sequence: taps, drags, flicks with one finger (sometimes the one that opened the
// gate), wheel notches, right-button clicks and drags, keys, in any mix.
void ChildSequence(GateBench& bench, std::mt19937& rng) {
    std::uniform_real_distribution<float> coord(0, 1280), unit(0, 1);
    std::uniform_int_distribution<int> finger(0, 9), action(0, 5), actions(1, 4), steps(1, 12),
        notches(1, 6), keys(1, 8), anyKey(1, int(KeyCode::Count) - 1);
    if (unit(rng) < 0.2f) {  // the finger that tapped the button is still down
        Input::QueueFingerDown(0, {coord(rng), coord(rng)});
        bench.Frame();
    }
    const int count = actions(rng);
    for (int a = 0; a < count; ++a) {
        switch (action(rng)) {
            case 0:
            case 1:
            case 2: {  // tap, drag or flick
                const int kind = action(rng) % 3;
                const bool continuing = FingerGestures::GetFinger(0).isDown;
                const int f = continuing ? 0 : finger(rng);
                Vector2 p = continuing ? FingerGestures::GetFinger(0).position
                                       : Vector2{coord(rng), coord(rng)};
                if (!continuing) Input::QueueFingerDown(f, p);
                const int moves = kind == 0 ? 0 : kind == 1 ? steps(rng) : 2;
                const float speed = kind == 2 ? 900.0f : 120.0f;
                const Vector2 v{(unit(rng) - 0.5f) * speed, (unit(rng) - 0.5f) * speed};
                for (int m = 0; m < moves; ++m) {
                    bench.Frame();
                    p += v;
                    Input::QueueFingerMove(f, p);
                }
                Input::QueueFingerUp(f, p);
                bench.Frame();
                break;
            }
            case 3: {  // the wheel, or a touchpad's scroll, always the same way or not
                const Vector2 notch = unit(rng) < 0.5f ? Vector2(0, -1) : Vector2(0, 1);
                for (int n = notches(rng); n > 0; --n) {
                    Input::Queue({InputEvent::Kind::Scroll, 0, notch, KeyCode::None});
                    bench.Frame();
                }
                for (int rest = 0; rest < 12; ++rest)
                    bench.Frame();
                break;
            }
            case 4: {  // the right button: a click or a drag
                const Vector2 p{coord(rng), coord(rng)};
                Input::Queue({InputEvent::Kind::RightButtonDown, 0, p, KeyCode::None});
                bench.Frame();
                for (int m = steps(rng) % 4; m > 0; --m)
                    bench.Frame();
                Input::Queue({InputEvent::Kind::RightButtonUp, 0,
                              p + Vector2((unit(rng) - 0.5f) * 600, (unit(rng) - 0.5f) * 600),
                              KeyCode::None});
                bench.Frame();
                break;
            }
            default: {  // keys, all over the keyboard
                for (int k = keys(rng); k > 0; --k)
                    bench.Key(KeyCode(anyKey(rng)));
                break;
            }
        }
    }
}

TEST(ParentalLockDecisionTest, AMillionRandomChildSequencesWithoutTwoFingersNeverPass) {
    GateBench bench;
    std::mt19937 rng(20270103);
    const long runs = RunsOf(1'000'000);
    long closed = 0;
    for (long sequence = 0; sequence < runs; ++sequence) {
        ParentalLockDecision::Code code{};
        for (int& d : code)
            d = int(rng() % 10);
        bench.Open(kDirections[rng() % 4], code);
        ChildSequence(bench, rng);
        if (bench.decision.result()) FAIL() << "sequence " << sequence << " passed the gate";
        closed += bench.closes > 0;
        bench.Forget();
    }
    std::printf("[gate] %ld child sequences: none passed, %ld closed the gate\n", runs, closed);
    // Only wheel-only sequences and those whose sole finger was down before the gate leave it
    // open.
    EXPECT_GT(closed, runs * 7 / 10);
}

// Two fingers of a child: flicks each finger its own way, zigzags, pinches, circles, one finger
// resting while the other drags. Apart: both fingers flicked together, straight, in a random
// direction, which is the grown-up's gesture made by chance.
TEST(ParentalLockDecisionTest, RandomTwoFingerScribblesRarelyPass) {
    GateBench bench;
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(100, 1180), unit(0, 1), len(20, 500);
    std::uniform_int_distribution<int> frames(2, 30), shape(0, 5);
    const long runs = RunsOf(60'000);
    long passes = 0, scribbles = 0, flicks = 0, flickPasses = 0;
    for (long round = 0; round < runs; ++round) {
        bench.Open(kDirections[rng() % 4]);
        const Vector2 a{coord(rng), coord(rng)};
        const Vector2 b = a + Vector2((unit(rng) - 0.5f) * 300, (unit(rng) - 0.5f) * 300);
        const float angle0 = unit(rng) * 6.2832f, angle1 = angle0 + (unit(rng) - 0.5f) * 1.5f;
        const Vector2 d0{std::cos(angle0), std::sin(angle0)},
            d1{std::cos(angle1), std::sin(angle1)};
        const float l0 = len(rng), l1 = len(rng) * (unit(rng) < 0.5f ? 1.0f : unit(rng));
        const float wiggle = unit(rng) * 120, turns = 1 + unit(rng) * 4;
        const int kind = shape(rng);
        TwoFingers(bench, a, b, frames(rng), [&](int f, float t) -> Vector2 {
            const Vector2 d = f ? d1 : d0;
            const float l = f ? l1 : l0;
            switch (kind) {
                case 0:  // a flick, each finger its own way
                    return d * l * t;
                case 1:  // a flick, both fingers together, any direction
                    return d0 * l0 * t;
                case 5:  // one finger rests, the other drags
                    return f ? d * l * t : Vector2(0.0f);
                case 2:  // a zigzag on the way
                    return d * l * t + Vector2(-d.y, d.x) * wiggle * std::sin(t * turns * 6.28f);
                case 3:  // a pinch or a spread
                    return (f ? 1.0f : -1.0f) * (b - a) * 0.4f * t * (l0 > 250 ? 1.0f : -1.0f);
                default:  // round and round
                    return Vector2(std::cos(t * turns * 6.28f) - 1, std::sin(t * turns * 6.28f)) *
                           wiggle;
            }
        });
        if (kind == 1) {
            ++flicks;
            flickPasses += bench.decision.result();
        } else {
            ++scribbles;
            passes += bench.decision.result();
        }
        bench.Forget();
    }
    const double rate = double(passes) / double(scribbles);
    const double flickRate = double(flickPasses) / double(flicks);
    std::printf(
        "[gate] %ld two-finger scribbles: %ld passed (%.3f %%); %ld straight flicks in a "
        "random direction: %ld passed (%.2f %%)\n",
        scribbles, passes, rate * 100, flicks, flickPasses, flickRate * 100);
    EXPECT_LT(rate, 0.01);
    // The angle window on each side of the asked direction, of a whole turn, times the share of
    // flicks long enough: about 11 % x 0.7.
    EXPECT_LT(flickRate, 0.09);
}

TEST(ParentalLockDecisionTest, TheGateClosesOnlyWhenTheLastFingerOfATouchOnItLifts) {
    GateBench bench;
    // A quick click: the press and release that opened the gate arrive in its first frame.
    Input::QueueFingerDown(0, {100, 100});
    Input::QueueFingerUp(0, {100, 100});
    bench.Frame(SwipeDirection::Up);
    EXPECT_EQ(bench.closes, 0) << "the click that opened the gate leaves it open";

    // Two fingers on the gate: lifting one leaves it open, lifting the other closes it.
    Input::QueueFingerDown(0, {300, 300});
    Input::QueueFingerDown(1, {500, 300});
    bench.Frame();
    Input::QueueFingerUp(0, {300, 300});
    bench.Frame();
    EXPECT_EQ(bench.closes, 0) << "a finger still touches";
    Input::QueueFingerUp(1, {500, 300});
    bench.Frame();
    EXPECT_EQ(bench.closes, 1);
    EXPECT_FALSE(bench.decision.result());
}

TEST(ParentalLockDecisionTest, TheFingerThatOpenedTheGateDoesNotCloseItATapDoes) {
    GateBench bench;
    Input::QueueFingerDown(0, {100, 100});
    bench.Frame();
    bench.Frame();
    bench.Open(SwipeDirection::Up);
    Input::QueueFingerUp(0, {100, 100});
    bench.Frame();
    EXPECT_EQ(bench.closes, 0);

    Input::QueueFingerDown(0, {300, 300});
    bench.Frame();
    Input::QueueFingerUp(0, {300, 300});
    bench.Frame();
    EXPECT_EQ(bench.closes, 1);
    EXPECT_FALSE(bench.decision.result());
}

TEST(ParentalLockDecisionTest, EachDirectionAndDigitIsChosen) {
    engine::Random::Seed(3);
    int seen[9] = {}, digits[10] = {};
    for (int i = 0; i < 400; ++i) {
        ++seen[int(ParentalLockDecision::RandomDirection())];
        for (int d : ParentalLockDecision::RandomCode())
            ++digits[d];
    }
    for (SwipeDirection d : kDirections)
        EXPECT_GT(seen[int(d)], 60) << int(d);
    EXPECT_EQ(seen[0] + seen[3] + seen[5] + seen[6] + seen[7], 0);
    for (int count : digits)
        EXPECT_GT(count, 100);
}

}  // namespace
