/*
 * Drives tweens on a game object through fixed 0.1 s frames and checks where the object stands
 * after a known number of them. The fixture owns the harness that advances time, while tweens live
 * in state shared by the whole process, which is why it is cleared around each fixture test. A
 * test starts tweens, steps the harness, then reads the transform, the callback counters and the
 * count of live tweens. The easing curves are checked on their own, without a scene or a clock.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    // Tweens are reached through static calls, so one left running by an earlier test would
    // otherwise move objects or call back in this one.
    void SetUp() override { Tween::Clear(); }
    void TearDown() override { Tween::Clear(); }
    // Declared before piece because members are initialised in order: the harness already exists
    // when the object is created.
    engine::HeadlessHarness harness{0.1f};
    GameObject* piece = GameObject::Create("piece");
};

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(EaseTest, CurvesHaveTheirShapesAndExactEnds) {
    struct Case {
        Ease ease;
        float quarter;
    };
    // Each case gives the curve's value a quarter of the way through. QuadIn is 0.25 squared,
    // 0.0625; QuadOut is 1 - 0.75 squared, 0.4375.
    const Case cases[] = {{Ease::Linear, 0.25f},
                          {Ease::QuadIn, 0.0625f},
                          {Ease::QuadOut, 0.4375f},
                          {Ease::ExpoOut, 1.0f - 0.17677669f}};  // 1 - 2^-2.5
    for (const Case& c : cases) {
        EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.25f), c.quarter, 1e-5f) << int(c.ease);
    }
}

TEST_F(TweenTest, MoveByEasesAndEndsExactlyOnTargetCallingBackOnce) {
    piece->transform()->SetLocalPosition({1, 2, 3});
    piece->transform()->SetLocalEulerAngles({0, 0, 90});  // own y axis is the world's -x
    int completions = 0;
    // The offset follows the piece's own axes, so 0.5 along its y lowers x from 1 to 0.5.
    Tween::MoveBy(piece, {0, 0.5f, 0},
                  {.duration = 1.0f, .ease = Ease::QuadOut, .name = "Peek", .onComplete = [&] {
                       ++completions;
                   }});
    // Five frames are half the duration, where QuadOut gives 1 - 0.5 squared, 0.75 of the way.
    harness.Step(5);
    ExpectNear(piece->transform()->localPosition(), {1 - 0.5f * 0.75f, 2, 3}, "QuadOut at 0.5");
    harness.Step(5);
    ExpectNear(piece->transform()->localPosition(), {0.5f, 2, 3}, "ends on the target");
    EXPECT_EQ(completions, 1);
    harness.Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(piece), 0);
}

TEST_F(TweenTest, DelayPathAndRotation) {
    piece->transform()->SetPosition({0, 0, 0});
    int done = 0;
    Tween::MoveAlongPath(
        piece, {{0, 0.01f, 0}, {0, -2.8f, 0}},
        {.duration = 1.0f, .delay = 0.5f, .name = "MoveHair", .onComplete = [&] { ++done; }});
    Tween::RotateBy(piece, {0, 0, 90}, {.duration = 0.4f, .ease = Ease::QuadIn});
    // At 0.2 s the rotation is halfway and QuadIn has covered a quarter of it, 22.5 degrees, while
    // the move waits until 0.5 s.
    harness.Step(2);
    EXPECT_NEAR(piece->transform()->eulerAngles().z, 90.0f * 0.25f, 1e-3f);
    ExpectNear(piece->transform()->position(), {0, 0, 0}, "still waiting out its delay");
    harness.Step(2);
    EXPECT_NEAR(piece->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // Now at 1.2 s, the path is 0.7 s into its 1 s; it ends at 0.5 + 1.0 = 1.5 s, three frames
    // later.
    harness.Step(8);
    EXPECT_LT(piece->transform()->position().y, -0.5f);
    EXPECT_EQ(done, 0);
    harness.Step(3);
    ExpectNear(piece->transform()->position(), {0, -2.8f, 0}, "the path's last point");
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StoppingByNameStopsOnlyThoseAndCallbacksMayChainTweens) {
    GameObject* other = GameObject::Create("other");
    int peeks = 0, dunks = 0;
    Tween::MoveBy(piece, {0, 1, 0}, {.duration = 0.2f, .name = "Peek"});
    Tween::MoveBy(piece, {1, 0, 0}, {.duration = 0.2f, .name = "Slide"});
    Tween::MoveBy(other, {0, 1, 0}, {.duration = 0.2f, .name = "Peek"});
    EXPECT_EQ(Tween::Stop(piece, "Peek"), 1);
    harness.Step(3);
    ExpectNear(piece->transform()->localPosition(), {1, 0, 0}, "only the slide ran");
    ExpectNear(other->transform()->localPosition(), {0, 1, 0}, "another object's Peek ran");

    // Peek and dunk call each other, as a bobbing head does; stopping both ends the chain.
    std::function<void()> peek, dunk;
    peek = [&] {
        Tween::MoveBy(piece, {0, 1, 0},
                      {.duration = 0.1f, .name = "Peek", .onComplete = [&] { ++peeks, dunk(); }});
    };
    dunk = [&] {
        Tween::MoveBy(piece, {0, -1, 0},
                      {.duration = 0.1f, .name = "Dunk", .onComplete = [&] { ++dunks, peek(); }});
    };
    peek();
    // Each tween lasts exactly one frame, so four frames bring four completions, split between the
    // two counters.
    harness.Step(4);
    EXPECT_EQ(peeks + dunks, 4);
    // Only one of the pair is live at this moment; stopping both names spares the test from
    // knowing which. The callbacks refer to locals, so none may remain when the test returns.
    Tween::Stop(piece, "Peek");
    Tween::Stop(piece, "Dunk");
    harness.Step(4);
    EXPECT_EQ(peeks + dunks, 4);
    EXPECT_EQ(Tween::Count(piece), 0);
}

TEST_F(TweenTest, DestroyedObjectsLoseTheirTweensWithoutCallbacks) {
    int done = 0;
    Tween::MoveBy(piece, {0, 1, 0}, {.duration = 0.2f, .onComplete = [&] { ++done; }});
    engine::Destroy(piece);
    // Runs to 0.5 s, well past the 0.2 s at which the callback would have been due.
    harness.Step(5);
    EXPECT_EQ(done, 0);
}

}  // namespace
