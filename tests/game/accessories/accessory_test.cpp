/*
 * Exercises accessories in a headless scene: sticking to a strand, following it, sitting on a head
 * area, falling off and being cut loose. The helpers build a strand and an accessory, and
 * WorldPoint tells where a strand point lies so that a test can drop something there. Steps of the
 * harness then let the components run, and the tests compare positions, parents and lists before
 * and after. A harness must exist before any object is created.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/hat.h"
#include "game/common/hair_hooks.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Accessory;
using game::Hair;

constexpr engine::Color32 kBrown{138, 75, 42, 255};

// A straight strand along +y from `root`, 1.3 long.
Hair* MakeStrand(Vector3 root, bool back = false) {
    GameObject* g = GameObject::Create("strand");
    g->transform()->SetLocalPosition(root);
    auto* h = g->AddComponent<Hair>();
    h->InstallInTarget(g, 1.3f, 0.05f, kBrown, kBrown, kBrown, kBrown, kBrown, 0, false, false);
    h->isBackHair = back;
    // The strand's shape and its back flag are set first; the points that WorldPoint reads are
    // used by the tests only after this call.
    h->InitialCalculations();
    return h;
}

// Line points are held in the strand's own space, so they pass through its transform; i is not
// range-checked.
Vector3 WorldPoint(const Hair& h, int i) {
    return h.transform()->TransformPoint(h.customLineRenderer->m_Points[std::size_t(i)].position);
}

// T may be a subclass such as Hat, whose pointer still converts to Accessory.
template <typename T = Accessory>
T* MakeAccessory(Vector3 at, const char* name = "bow") {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition(at);
    return g->AddComponent<T>();
}

TEST(AccessoryTest, StickingFollowsTheNearestPointButNeverTheFirstTwo) {
    struct Case {
        int nearPoint;
        int expected;
    };
    // Points 0 and 1 are both moved up to 2, the lowest index allowed; 2, 9 and 17 stay as they
    // are.
    for (Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{9, 9}, Case{17, 17}}) {
        engine::HeadlessHarness harness;
        Hair* h = MakeStrand({0.2f, 0.1f, 0.0f});
        // The small sideways offset leaves the same point nearest, yet is a hundred times the 1e-4
        // tolerance below, so snapping exactly onto the point would fail the test.
        Vector3 at = WorldPoint(*h, c.nearPoint) + Vector3(0.01f, 0.0f, 0.0f);
        Accessory* a = MakeAccessory(at);
        a->InstallInHair(h);
        EXPECT_EQ(a->pointIndex, c.expected) << "dropped at point " << c.nearPoint;
        EXPECT_TRUE(a->didSnap);
        EXPECT_EQ(a->transform()->parent(), h->transform());
        ASSERT_EQ(h->accessories.size(), 1u);
        a->InstallInHair(h);  // listed once however often it sticks
        EXPECT_EQ(h->accessories.size(), 1u);
        // It does not jump when it starts following.
        harness.Step();
        EXPECT_NEAR(a->transform()->position().x, at.x, 1e-4f);
        EXPECT_NEAR(a->transform()->position().y, at.y, 1e-4f);
    }
}

TEST(AccessoryTest, AFrontAccessoryMovesWithItsPointAndABackOneOnlyTurns) {
    for (bool back : {false, true}) {
        engine::HeadlessHarness harness;
        Hair* h = MakeStrand({0.0f, 0.0f, 0.0f}, back);
        Accessory* a = MakeAccessory(WorldPoint(*h, 8));
        a->zOffset = 0.1f;
        a->InstallInHair(h);
        EXPECT_EQ(a->belongsToBackHair, back);
        harness.Step();
        // The starting pose is taken after a step, once the accessory has begun to follow.
        const Vector3 before = a->transform()->position();
        const float angleBefore = a->transform()->eulerAngles().z;

        // A tool swings the strand a quarter turn about its root.
        for (auto& q : h->p)
            q = {-q.y, q.x};
        // The loop writes the points directly, (0, 1) becoming (-1, 0), so the strand has to be
        // updated before the step in which the accessory follows it.
        h->UpdatePositions();
        harness.Step();
        const Vector3 after = a->transform()->position();
        float turned = a->transform()->eulerAngles().z - angleBefore;
        // Brings a turn that crosses zero back into range: from 350 to 80 degrees gives -270, and
        // adding 360 gives 90.
        if (turned < 0.0f) turned += 360.0f;
        EXPECT_NEAR(turned, 90.0f, 0.5f) << (back ? "back" : "front");
        if (back) {
            EXPECT_NEAR(engine::Distance(after, before), 0.0f, 1e-4f);
        } else {
            Vector3 point = WorldPoint(*h, 8);
            EXPECT_NEAR(after.x, point.x, 1e-3f);
            EXPECT_NEAR(after.y, point.y, 1e-3f);
            // The strand lies at z = 0, so the depth seen here is the accessory's own zOffset.
            EXPECT_FLOAT_EQ(after.z, 0.1f);
        }
    }
}

TEST(AccessoryTest, GlassesOnAnAreaSitOnTheFaceOthersOnTheArea) {
    engine::HeadlessHarness harness;
    GameObject* face = GameObject::Create("face");
    GameObject* hats = GameObject::Create("HatsCollider");
    Accessory* glasses = MakeAccessory({0, 0, 0}, "glasses");
    glasses->isGlasses = true;
    Accessory* hat = MakeAccessory<game::Hat>({0, 0, 0}, "hat");
    // Nothing in the test sets isHat, so it is checked after the component has had a step to run.
    harness.Step();
    EXPECT_TRUE(hat->isHat);
    // Both are handed the same hats area; the glasses nevertheless end up under the object named
    // "face".
    glasses->InstallInTarget(hats);
    hat->InstallInTarget(hats);
    EXPECT_EQ(glasses->transform()->parent(), face->transform());
    EXPECT_EQ(hat->transform()->parent(), hats->transform());
    EXPECT_TRUE(glasses->isInstalled);
    // Sitting on an area counts as installed but not as snapped, the flag that sticking to hair
    // sets.
    EXPECT_FALSE(glasses->didSnap);
}

TEST(AccessoryTest, AFallingAccessoryLeavesTheBoxAndIsDestroyedWithItsChildren) {
    engine::HeadlessHarness harness;
    auto* box = GameObject::Create("AccessoryBox")->AddComponent<game::Accessories>();
    Accessory* bow = MakeAccessory({0.3f, 0.5f, 0.1f});
    Accessory* charm = MakeAccessory({0.3f, 0.6f, 0.1f}, "charm");
    charm->transform()->SetParent(bow->transform());
    GameObject* ribbon = GameObject::Create("ribbon mesh", bow->transform());
    bow->parentGroup = box;
    box->spawnedAccessories.emplace_back(bow->gameObject());
    // Plain pointers would dangle once the objects are destroyed; these references turn false
    // instead and can be tested.
    engine::Ref<GameObject> bowObject = bow->gameObject(), charmObject = charm->gameObject(),
                            ribbonObject = ribbon;

    engine::LogCapture log;
    bow->DestroyAccessory();
    // The box forgets the accessory at once, while the object itself lives on for the fall.
    EXPECT_TRUE(box->spawnedAccessories.empty());
    EXPECT_EQ(log.Count("was NULL!"), 1);  // the plain child has no accessory to throw

    harness.StepSeconds(0.5f);
    ASSERT_TRUE(bowObject);
    // It started at y = 0.5, so after half a second it must be below -0.5.
    EXPECT_LT(bowObject->transform()->position().y, 0.5f - 1.0f);
    // By 0.9 seconds in all, the bow and both children must be gone.
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(bowObject);
    EXPECT_FALSE(charmObject);
    EXPECT_FALSE(ribbonObject);
}

TEST(AccessoryTest, CuttingBelowAnAccessoryThrowsItOffAndAboveKeepsIt) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    // The hooks are set after the reset and before the cut that is under test.
    game::SharedGameState::Instance().hairHooks =
        game::HairHooks::Salon();  // as the salon wires it
    Hair* h = MakeStrand({0, 0, 0});
    Accessory* low = MakeAccessory(WorldPoint(*h, 5), "low");
    Accessory* high = MakeAccessory(WorldPoint(*h, 6), "high");
    low->InstallInHair(h);
    high->InstallInHair(h);
    ASSERT_EQ(low->pointIndex, 5);
    ASSERT_EQ(high->pointIndex, 6);
    // The limit itself is kept: with 5, the accessory at point 5 stays and the one at 6 goes.
    h->tryRemoveAccessoriesAboveIndex(5);
    EXPECT_TRUE(low->didSnap);
    EXPECT_FALSE(high->didSnap);
    EXPECT_FALSE(high->hairObjectToFollow);
    ASSERT_EQ(h->accessories.size(), 1u);
    EXPECT_EQ(h->accessories[0].Get(), low);
    engine::Ref<GameObject> highObject = high->gameObject();
    harness.StepSeconds(1.0f);
    EXPECT_FALSE(highObject);
}

}  // namespace
