/*
 * Plays finger gestures against an accessory box and checks where the accessory ends up: in hand,
 * on a strand, on a head area or destroyed. The tests that need a scene build their own BoxWorld,
 * press on what waits in a slot, move and release, then read the box's lists and the accessory's
 * flags. Each injected finger event takes one frame, so a check right after it sees the state of
 * that frame, while falling and easing need extra simulated time. Objects expected to be destroyed
 * are watched through Ref, which tests false once they are gone.
 */
#include "game/accessories/accessories.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_group.h"
#include "game/salon/hair.h"
#include "tests/game/accessories/box_world.h"

namespace {

using accessories_test::BoxWorld;
using accessories_test::SlotSpec;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using game::Accessory;

// Angle about z in -180..180 degrees.
float Tilt(const GameObject* g) {
    // A reading of 350 becomes -10, so a slot's signed tilt can be compared directly.
    const float a = g->transform()->eulerAngles().z;
    return a > 180.0f ? a - 360.0f : a;
}

TEST(AccessoryGroupTest, NamesComeInTurnAndAnOddIndexStartsOverSafely) {
    struct Case {
        std::vector<std::string> names;
        int startIndex;
        std::vector<std::string> expected;
    };
    // The expected names fit an index wrapped into the list: 7 over two names is 1, hence "b", and
    // -1 over three is 2, hence "c". An empty group gives an empty name on each call.
    const Case cases[] = {
        {{"first", "second", "third"}, 0, {"first", "second", "third", "first"}},
        {{"only"}, 0, {"only", "only"}},
        {{"a", "b"}, 7, {"b", "a"}},
        {{"a", "b", "c"}, -1, {"c", "a"}},
        {{}, 0, {"", ""}},
    };
    for (const Case& c : cases) {
        game::AccessoryGroup group;
        group.accessories = c.names;
        group.accessoryIndex = c.startIndex;
        // Asking for the name also moves the group on, so one extra call here would shift the
        // names that follow.
        for (const std::string& want : c.expected)
            EXPECT_EQ(group.currentAccessoryName(), want) << c.names.size() << " names";
    }
}

TEST(AccessoriesTest, ATapThrowsTheAccessoryAwayAndTheSlotShowsTheNextOfItsGroupAtOnce) {
    BoxWorld w;
    // The group has three names, so the fourth round shows that it wraps back to "bow".
    for (const char* expected : {"bow", "clip", "flower", "bow"}) {
        GameObject* waiting = w.Waiting(0);
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->name(), expected);
        Ref<GameObject> tapped = waiting;
        // Press and release use the same pixel with no move between, which is what makes this a
        // tap and not a drag.
        const Vector2 at = w.Screen(waiting->transform()->position());
        w.Down(0, at);
        EXPECT_TRUE(w.box->isDraggingAccessory);
        w.Up(0, at);
        EXPECT_FALSE(w.box->isDraggingAccessory);
        EXPECT_TRUE(w.box->spawnedAccessories.empty());
        // Up has run a single frame, so the replacement must come from the release itself and not
        // wait for the old accessory to finish falling.
        ASSERT_NE(w.Waiting(0), nullptr) << "refilled in the same frame";
        EXPECT_NE(w.Waiting(0), tapped.Get());
        // The second lets the tapped accessory fall to its destruction and the new one settle
        // before the next round presses on it.
        w.harness.StepSeconds(1.0f);
        EXPECT_FALSE(tapped) << expected << " fell away";
    }
}

TEST(AccessoriesTest, ALiftedAccessoryGrowsTurnsUprightEitherWayAndSticksToTheStrand) {
    // Both signs are tried because a tilt of -10 may be stored as 350: turning upright must work
    // from either side of zero. The -35 case covers a larger lean.
    for (float tilt : {-10.0f, 10.0f, -35.0f}) {
        BoxWorld w({{{"bow"}, {-1.0f, -2.0f, 0.7f}, tilt}, {{"clip"}, {1.0f, -2.0f, 0.7f}, 0.0f}});
        // Confirms the starting tilt, so that the zero measured later proves a turn.
        ASSERT_NEAR(Tilt(w.Waiting(0)), tilt, 0.01f);
        GameObject* bow = w.Waiting(0);
        const Vector3 target = w.StrandPoint(0, 9);
        const Vector2 from = w.Screen(bow->transform()->position());
        w.Down(0, from);
        for (int i = 1; i <= 20; ++i)
            w.Move(0, from + (w.FingerFor(target) - from) * (float(i) / 20.0f));
        // Growing, sinking and turning upright take time, so the finger rests before the values
        // are read.
        w.harness.StepSeconds(0.3f);
        EXPECT_NEAR(Tilt(bow), 0.0f, 0.1f) << "tilted " << tilt;
        EXPECT_FLOAT_EQ(bow->transform()->localScale().x, 1.0f) << "boosted twice its box size";
        EXPECT_NEAR(bow->transform()->position().z, w.box->GetZposition(), 0.03f)
            << "sunk from 0.7";
        EXPECT_TRUE(bow->GetComponent<Accessory>()->didLeaveTable);
        // In hand it is drawn over everything: the table, the hair, the other accessories.
        const auto* drawn = bow->GetComponent<engine::MeshRenderer>()->material.get();
        EXPECT_FALSE(drawn->depthTest);
        EXPECT_GT(drawn->renderQueue, 0);

        // The accessory floats above the finger, so the release point is the finger's place for
        // the target and not the target's own pixel.
        w.Up(0, w.FingerFor(target));
        auto* placed = bow->GetComponent<Accessory>();
        EXPECT_TRUE(placed->didSnap);
        EXPECT_EQ(placed->hairObjectToFollow.Get(), w.holder->hairs[0].Get());
        ASSERT_EQ(w.box->spawnedAccessories.size(), 1u);
        EXPECT_EQ(w.box->spawnedAccessories[0].Get(), bow);
        EXPECT_NE(w.Waiting(0), nullptr) << "its slot is filled again";
        EXPECT_FALSE(w.box->isDraggingAccessory);
        // This compares pointers, not settings: the renderer must hold the very material the other
        // accessories share, not a lookalike with the depth test switched on again.
        EXPECT_EQ(bow->GetComponent<engine::MeshRenderer>()->material,
                  accessories_test::SharedMaterial())
            << "placed, it layers with the salon again";
    }
}

TEST(AccessoriesTest, GlassesFromTheBoxSitOnTheFaceHatsOnTheHatAreaAndMissesFallAway) {
    struct Case {
        const char* name;
        Vector3 target;
        const char* parent;  // nullptr: it falls
    };
    // The hat area spans x -2..-1 and y 1.25..1.75, the face area x 1.1..1.9 and y 0.2..0.8. The
    // last target, (0, -1), lies in neither. The glasses land on the face area's collider yet are
    // expected under "face", a separate object.
    const Case cases[] = {
        {"glasses", {1.5f, 0.5f, 0.0f}, "face"},
        {"hat", {-1.5f, 1.5f, 0.0f}, "HatsCollider"},
        {"bow", {-1.5f, 1.5f, 0.0f}, "HatsCollider"},  // a non-hat misses the strands
        {"bow", {0.0f, -1.0f, 0.0f}, nullptr},
    };
    for (const Case& c : cases) {
        BoxWorld w({{{c.name}, {-1.0f, -2.0f, 0.7f}, 0.0f}});
        // Held as a Ref because in the falling case the object is destroyed before it is checked.
        Ref<GameObject> accessory = w.Waiting(0);
        w.DragFromSlot(0, c.target);
        if (!c.parent) {
            EXPECT_TRUE(w.box->spawnedAccessories.empty());
            w.harness.StepSeconds(1.0f);
            EXPECT_FALSE(accessory) << c.name << " fell away";
            continue;
        }
        ASSERT_TRUE(accessory);
        EXPECT_TRUE(accessory->GetComponent<Accessory>()->isInstalled) << c.name;
        ASSERT_NE(accessory->transform()->parent(), nullptr);
        EXPECT_EQ(accessory->transform()->parent()->gameObject()->name(), c.parent) << c.name;
    }
}

TEST(AccessoriesTest, ASecondFingerResizesAndTurnsTheAccessoryWithinItsLimits) {
    BoxWorld w;
    GameObject* bow = w.Waiting(0);
    // Both fingers are measured from the pixel of the world origin, so every offset below is also
    // the vector from the first finger to the second.
    const Vector2 first = w.Screen({0.0f, 0.0f, 0.0f});
    const Vector2 from = w.Screen(bow->transform()->position());
    w.Down(0, from);
    w.Move(0, first);
    w.harness.StepSeconds(0.3f);
    ASSERT_FLOAT_EQ(bow->transform()->localScale().x, 1.0f);

    // The second finger lands on the very pixel of the first: no ratio yet, and no NaN.
    w.Down(1, first);
    // A spread of 0.4 pixels is too small to serve as the base of a ratio, so the scale has to
    // stay where it was.
    w.Move(1, first + Vector2(0.4f, 0.0f));
    EXPECT_FLOAT_EQ(bow->transform()->localScale().x, 1.0f);
    // The pinch counts from where the fingers first stood a pixel apart.
    w.Move(1, first + Vector2(40.0f, 0.0f));
    // The base is the 40 pixel spread of the move before, and 60 / 40 gives 1.5.
    w.Move(1, first + Vector2(60.0f, 0.0f));
    EXPECT_NEAR(bow->transform()->localScale().x, 1.5f, 0.01f);
    // 400 / 40 would be 10, which is cut to the upper limit of 2.
    w.Move(1, first + Vector2(400.0f, 0.0f));
    EXPECT_FLOAT_EQ(bow->transform()->localScale().x, 2.0f) << "the holder's largest";
    // 2 / 40 would be 0.05, which is raised to the lower limit of 0.5.
    w.Move(1, first + Vector2(2.0f, 0.0f));
    EXPECT_FLOAT_EQ(bow->transform()->localScale().x, 0.5f) << "the holder's smallest";
    EXPECT_TRUE(std::isfinite(bow->transform()->position().x));

    // Twisting the fingers 20 degrees counter-clockwise turns the bow 50 degrees the same way.
    const float before = Tilt(bow);
    const float r = 100.0f, a = engine::Radians(20.0f);
    // The second finger stays straight to the right of the first, so this move changes the spread
    // but not the direction. The whole 20 degrees come from the next move, which keeps the spread
    // at 100.
    w.Move(1, first + Vector2(r, 0.0f));
    w.Move(1, first + Vector2(r * std::cos(a), r * std::sin(a)));
    EXPECT_NEAR(Tilt(bow) - before, 2.5f * 20.0f, 0.5f);

    // Lifting the second finger keeps the drag; the first drops the bow where it is.
    w.Up(1, first + Vector2(r * std::cos(a), r * std::sin(a)));
    EXPECT_TRUE(w.box->isDraggingAccessory);
    // -1 marks a finger slot of the box as free.
    EXPECT_EQ(w.box->secondFinger, -1);
    w.Up(0, first);
    EXPECT_FALSE(w.box->isDraggingAccessory);
}

TEST(AccessoriesTest, ASecondFingerOnTheToolsTableEndsTheDragAndThrowsTheAccessoryAway) {
    BoxWorld w;
    GameObject* strip = GameObject::Create("TableStrip");
    strip->SetTag("ToolsTable");
    // The strip covers x -4..4 and y -2.5..-2.1, so the second finger at (2.5, -2.3) lands on it,
    // well to the side of the slots at x -1 and 1. The finger's z of 0 does not matter, since the
    // orthographic camera looks along z.
    strip->transform()->SetLocalPosition({0.0f, -2.3f, 0.5f});
    strip->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(8.0f, 0.4f, 0.1f));
    Ref<GameObject> bow = w.Waiting(0);
    const Vector2 from = w.Screen(bow->transform()->position());
    w.Down(0, from);
    w.Move(0, w.Screen({0.0f, 0.5f, 0.0f}));
    w.harness.StepSeconds(0.5f);
    w.Down(1, w.Screen({2.5f, -2.3f, 0.0f}));
    EXPECT_FALSE(w.box->isDraggingAccessory);
    EXPECT_EQ(w.box->firstFinger, -1);
    EXPECT_TRUE(w.box->spawnedAccessories.empty());
    // The slot has been refilled in the same frame, so what waits there is another object than the
    // one thrown away.
    EXPECT_NE(w.Waiting(0), bow.Get());
    w.harness.StepSeconds(1.0f);
    EXPECT_FALSE(bow);
}

TEST(AccessoriesTest, APlacedAccessoryPickedUpAgainKeepsItsSizeAndAngleAndLeavesItsStrand) {
    BoxWorld w;
    GameObject* bow = w.Waiting(0);
    const Vector3 target = w.StrandPoint(0, 9);
    w.DragFromSlot(0, target);
    ASSERT_TRUE(bow->GetComponent<Accessory>()->didSnap);
    game::Hair* strand = w.holder->hairs[0].Get();
    ASSERT_EQ(strand->accessories.size(), 1u);
    // 1.4 differs from both the box size and the boosted size of 1.0, so either one being applied
    // again would show.
    bow->transform()->SetLocalScale({1.4f, 1.4f, 1.0f});
    bow->GetComponent<Accessory>()->initialAngle -= 30.0f;  // the child turned it a little
    // One frame lets the changed initialAngle reach the transform before the angle is read.
    w.harness.Step();
    const float angle = Tilt(bow);

    const Vector2 at = w.Screen(bow->transform()->position());
    w.Down(0, at);
    EXPECT_TRUE(w.box->isDraggingAccessory);
    // Picking up undoes the sticking at once: the strand no longer lists the bow and the bow has
    // no parent, so a moving strand cannot drag it along while it is in hand.
    EXPECT_TRUE(strand->accessories.empty());
    EXPECT_EQ(bow->transform()->parent(), nullptr);
    EXPECT_FALSE(w.box->shouldRotate);
    w.Move(0, at + Vector2(30.0f, 0.0f));
    // Half a second is longer than the 0.3 s in which an accessory fresh from the box grows and
    // turns upright, so either effect would be finished by now.
    w.harness.StepSeconds(0.5f);
    EXPECT_NEAR(bow->transform()->localScale().x, 1.4f, 1e-4f) << "not boosted";
    EXPECT_NEAR(Tilt(bow), angle, 0.01f) << "not turned upright";
    // Dropped on the strand again, it is listed there once.
    w.Move(0, w.FingerFor(target));
    w.harness.StepSeconds(0.3f);
    w.Up(0, w.FingerFor(target));
    EXPECT_EQ(strand->accessories.size(), 1u);
    // Dropping it again must not add a second entry, or the bow would count twice towards the
    // box's limit.
    EXPECT_EQ(w.box->spawnedAccessories.size(), 1u);
}

// Fills the box to its limit directly, then places one more with a real drag, because the limit is
// enforced on that path.
TEST(AccessoriesTest, TheFiftyFirstPlacedAccessoryMakesTheOldestFall) {
    BoxWorld w;
    game::Hair* strand = w.holder->hairs[1].Get();
    std::vector<Ref<GameObject>> placed;
    for (int i = 0; i < game::Accessories::kMaxSpawned; ++i) {
        GameObject* g =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>("Accessories/clip"));
        // The clips are spread over points 4 to 15 of the strand.
        g->transform()->SetPosition(w.StrandPoint(1, 4 + i % 12));
        auto* a = g->AddComponent<Accessory>();
        // The accessory needs its box to take itself off the box's list when it is thrown away.
        a->parentGroup = w.box;
        a->InstallInHair(strand);
        // A release adds the accessory to this list; installing by hand bypasses the release, so
        // the test adds it.
        w.box->spawnedAccessories.emplace_back(g);
        placed.emplace_back(g);
    }
    w.harness.Step();
    // The new bow goes to strand 0, so the count on strand 1 can only drop, by the one clip that
    // falls.
    w.DragFromSlot(0, w.StrandPoint(0, 9));
    ASSERT_EQ(int(w.box->spawnedAccessories.size()), game::Accessories::kMaxSpawned);
    EXPECT_NE(w.box->spawnedAccessories.front().Get(), placed[0].Get());
    // The oldest is released at once but still exists while it falls, which is why it can be read
    // here and is gone a second later.
    EXPECT_FALSE(placed[0]->GetComponent<Accessory>()->didSnap);
    EXPECT_EQ(int(strand->accessories.size()), game::Accessories::kMaxSpawned - 1);
    w.harness.StepSeconds(1.0f);
    EXPECT_FALSE(placed[0]) << "the oldest fell away";
    EXPECT_TRUE(placed[1]);
    // Later ones sit in front of earlier ones.
    const auto* first = w.box->spawnedAccessories.front()->GetComponent<Accessory>();
    // The front is now the second clip placed and the back is the dragged bow.
    const auto* last = w.box->spawnedAccessories.back()->GetComponent<Accessory>();
    EXPECT_LT(first->zOffset, last->zOffset);
}

TEST(AccessoriesTest, ASlotWithoutAccessoriesOrWithAMissingOneStaysEmptyWithOneLogLine) {
    struct Case {
        std::vector<std::string> names;
        const char* logged;
    };
    const Case cases[] = {
        {{}, "without accessories"},
        {{"nothing_here"}, "no accessory \"Accessories/nothing_here\""},
    };
    for (const Case& c : cases) {
        // The second slot is a control: one bad slot must not stop the box from filling the
        // others.
        BoxWorld w({{c.names, {-1.0f, -2.0f, 0.7f}, 0.0f}, {{"bow"}, {1.0f, -2.0f, 0.7f}, 0.0f}});
        EXPECT_EQ(w.Waiting(0), nullptr);
        // The world has already run for a second of frames, so a count of one shows that the
        // failure is not logged again on each frame.
        EXPECT_EQ(w.log.Count(c.logged), 1) << c.logged;
        ASSERT_NE(w.Waiting(1), nullptr) << "the other slots are filled";
        // A finger on the empty slot takes nothing.
        w.Down(0, w.Screen({-1.0f, -2.0f, 0.7f}));
        EXPECT_FALSE(w.box->isDraggingAccessory);
        w.Up(0, w.Screen({-1.0f, -2.0f, 0.7f}));
    }
}

}  // namespace
