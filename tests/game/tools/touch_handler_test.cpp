/*
 * Checks which owner the touch handler gives a finger to, and how ownership ends. TouchWorld lays
 * out colliders for the tool area, an interface button, a placed accessory and the table strip,
 * and puts a recording tool and a fake table behind the handler. The tests send finger events one
 * frame at a time and then read the handler's receiver and currentFinger beside what the two fakes
 * recorded. A finger has one owner at a time, and when it passes on, the old owner is told that
 * its touch ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using game::TouchHandler;
using salon_test::RecordingTool;

// A table that takes every finger that goes down on its strip (y < 0 in the world).
struct FakeTable : game::ToolsTable {
    bool shouldAcceptTouch(int, Vector2 p) override {
        // Recorded before the answer, so asked also shows a finger that the table declined.
        asked.push_back(p);
        return accept;
    }
    void onTouchMoved(int finger, Vector2) override { moves.push_back(finger); }
    void onTouchUp(int finger, Vector2, float held) override { ups.push_back({finger, held}); }
    bool accept = true;
    std::vector<Vector2> asked;
    std::vector<int> moves;
    std::vector<std::pair<int, float>> ups;
};

// The tool area on layer 10 sits at the top, a "GUI" button at the right, the table strip at the
// bottom; nothing at the far left.
struct TouchWorld {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = nullptr;
    FakeTable* table = nullptr;
    TouchHandler* handler = nullptr;
    RecordingTool* comb = nullptr;
    game::Accessories* box = nullptr;

    static constexpr Vector3 kToolArea{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 kButton{2.0f, 0.0f, 0.0f};
    static constexpr Vector3 kTableStrip{0.0f, -1.5f, 0.0f};
    // Left of all the colliders: the strip, the widest, ends at x -2 and the bow at -2.15.
    static constexpr Vector3 kNothing{-3.0f, 0.0f, 0.0f};
    static constexpr Vector3 kPlacedBow{-2.0f, 1.0f, 0.0f};

    TouchWorld() {
        game::SharedGameState::ResetForTests();
        salon_test::MakeCamera();
        Collider("UseToolCollider", kToolArea, {2.0f, 1.0f, 0.2f})->SetLayer(10);
        Collider("Button", kButton, {0.5f, 0.5f, 0.2f})->SetTag("GUI");
        Collider("Bow", kPlacedBow, {0.3f, 0.3f, 0.2f})->SetTag("Accessory");
        Collider("TableStrip", kTableStrip, {4.0f, 1.0f, 0.2f});
        // The head covers the tool area, in front of it; rays must pass through it.
        Collider("HeadCollider", kToolArea + Vector3(0, 0, 0.5f), {1.0f, 1.0f, 0.2f});
        box = GameObject::Create("AccessoryBox")->AddComponent<game::Accessories>();

        holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        auto op = std::make_unique<RecordingTool>();
        // The holder takes ownership in the next statement and op becomes null, so the raw pointer
        // has to be taken first; it is good as long as the holder keeps the tool.
        comb = op.get();
        holder->SetToolImplementation(game::kComb, std::move(op));
        table = GameObject::Create("ToolsTable")->AddComponent<FakeTable>();
        handler = GameObject::Create("TouchHandler")->AddComponent<TouchHandler>();
        handler->characterHolder = holder;
        handler->toolsTable = table;
        harness.StepSeconds(TouchHandler::kSubscribeDelay + 0.05f);
    }
    // Static, so that a test can place a collider without building a TouchWorld.
    static GameObject* Collider(const char* name, Vector3 at, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition(at);
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), size);
        return g;
    }
    void Down(int finger, Vector3 at) {
        Input::QueueFingerDown(finger, salon_test::ScreenPointOf(at));
        harness.Step();
    }
    void Move(int finger, Vector3 at) {
        Input::QueueFingerMove(finger, salon_test::ScreenPointOf(at));
        harness.Step();
    }
    void Up(int finger, Vector3 at) {
        Input::QueueFingerUp(finger, salon_test::ScreenPointOf(at));
        harness.Step();
    }
};

TEST(TouchHandlerTest, AFingerDownGoesToWhoeverOwnsWhatItHits) {
    struct Case {
        const char* what;
        Vector3 at;
        bool tableAccepts;
        game::TouchReceiver owner;
        bool tableAsked;
    };
    // The fake table is ready to accept in the first three cases, so tableAsked false there means
    // it was passed over, not that it refused. A finger on something that nobody claims falls to
    // the character once the table has declined it.
    const Case cases[] = {
        {"tool area, through the head", TouchWorld::kToolArea, true, game::kTouchReceiverCharacter,
         false},
        {"interface", TouchWorld::kButton, true, game::kTouchReceiverNone, false},
        {"placed accessory", TouchWorld::kPlacedBow, true, game::kTouchReceiverNone, false},
        {"table that takes it", TouchWorld::kTableStrip, true, game::kTouchReceiverTable, true},
        {"elsewhere, the table declines", TouchWorld::kTableStrip, false,
         game::kTouchReceiverCharacter, true},
    };
    for (const Case& c : cases) {
        TouchWorld w;
        w.table->accept = c.tableAccepts;
        w.Down(0, c.at);
        EXPECT_EQ(w.handler->receiver, c.owner) << c.what;
        EXPECT_EQ(!w.table->asked.empty(), c.tableAsked) << c.what;
    }
}

TEST(TouchHandlerTest, AnInterfaceElementOverTheCharacterTakesTheFingerFromIt) {
    TouchWorld w;
    auto* page = GameObject::Create("GrownUpsPage");
    page->AddComponent<engine::Canvas>();
    // Large enough to lie over the tool area's screen point, so the interface gets the finger
    // although the character's collider is still under it.
    page->AddComponent<engine::CanvasElement>()->rect = {0, 0, 4000, 4000};
    w.Down(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverNone);
    w.Up(0, TouchWorld::kToolArea);
    engine::Destroy(page);
    // A frame has to pass before the second down, so that the destroyed page is gone when the
    // handler looks.
    w.harness.Step();
    w.Down(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverCharacter);
}

TEST(TouchHandlerTest, TheCharacterGetsOneInputFrameEachFrameWhileItOwnsTheFinger) {
    TouchWorld w;
    w.Down(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->currentFinger, 0);
    EXPECT_TRUE(w.comb->actions.empty());  // the first frame only remembers the point
    w.Move(0, TouchWorld::kToolArea + Vector3(0.2f, 0, 0));
    // No event is queued for this frame, yet it brings the second action: the character is fed by
    // the frame, not by the move.
    w.harness.Step();
    EXPECT_EQ(w.comb->actions.size(), 2u);
    EXPECT_TRUE(w.table->moves.empty());  // moves of the character's finger skip the table
    w.Up(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverNone);
    EXPECT_EQ(w.handler->currentFinger, -1);
    EXPECT_EQ(w.comb->setActive, std::vector<bool>{false});  // the holder's touch ended
    w.harness.Step(3);
    EXPECT_EQ(w.comb->actions.size(), 2u);
}

TEST(TouchHandlerTest, ATableDragReachingTheToolAreaPassesToTheCharacter) {
    TouchWorld w;
    w.Down(0, TouchWorld::kTableStrip);
    ASSERT_EQ(w.handler->receiver, game::kTouchReceiverTable);
    w.Move(0, TouchWorld::kTableStrip + Vector3(0.3f, 0, 0));
    EXPECT_EQ(w.table->moves, std::vector<int>{0});
    EXPECT_TRUE(w.table->ups.empty());
    w.Move(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverCharacter);
    ASSERT_EQ(w.table->ups.size(), 1u);
    // The value is fixed, not measured: a takeover by another finger, after fewer frames, also
    // reports 1.
    EXPECT_FLOAT_EQ(w.table->ups[0].second, 1.0f);
    // A move of some other finger is nobody's business.
    w.Move(3, TouchWorld::kToolArea);
    // The move that reached the tool area was reported to the table as well; finger 3's was not.
    EXPECT_EQ(w.table->moves.size(), 2u);
    w.Up(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.table->ups.size(), 1u);  // the table no longer owns it
}

TEST(TouchHandlerTest, ANewFingerTakesOverAndEndsTheOldOwnersTouch) {
    TouchWorld w;
    w.Down(0, TouchWorld::kTableStrip);
    w.Down(1, TouchWorld::kToolArea);  // the table is told its touch ended
    EXPECT_EQ(w.handler->currentFinger, 1);
    ASSERT_EQ(w.table->ups.size(), 1u);
    EXPECT_FLOAT_EQ(w.table->ups[0].second, 1.0f);
    // A "GUI" press while the character works stops the tool and leaves no owner.
    w.Down(2, TouchWorld::kButton);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverNone);
    EXPECT_EQ(w.comb->setActive, std::vector<bool>{false});
    // currentFinger can therefore name a finger that has no owner; receiver is what tells whether
    // anyone holds it.
    EXPECT_EQ(w.handler->currentFinger, 1);  // left as it was
    // The old finger's later events are ignored.
    w.Up(0, TouchWorld::kTableStrip);
    EXPECT_EQ(w.table->ups.size(), 1u);
}

TEST(TouchHandlerTest, AFingerThatHitsNothingChangesNothing) {
    TouchWorld w;
    w.Down(0, TouchWorld::kToolArea);
    w.Down(1, TouchWorld::kNothing);
    // Without a hit, not even the table is asked, unlike a finger on the strip, which it may
    // decline.
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverCharacter);
    EXPECT_EQ(w.handler->currentFinger, 0);
    EXPECT_TRUE(w.table->asked.empty());
}

TEST(TouchHandlerTest, DisabledTouchIgnoresDownsAndDispatchButStillHandlesTheUp) {
    TouchWorld w;
    w.Down(0, TouchWorld::kToolArea);
    w.handler->disableTouch = true;
    // The down has already stored a point, so with touch enabled this move would bring an action.
    w.Move(0, TouchWorld::kToolArea + Vector3(0.2f, 0, 0));
    w.Down(1, TouchWorld::kTableStrip);
    EXPECT_TRUE(w.comb->actions.empty());
    EXPECT_TRUE(w.table->asked.empty());
    EXPECT_EQ(w.handler->currentFinger, 0);
    // The up has to work even now, or finger 0 would stay current and the comb would not be told
    // to stop.
    w.Up(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->currentFinger, -1);
    EXPECT_EQ(w.comb->setActive, std::vector<bool>{false});
}

TEST(TouchHandlerTest, TheBoxDraggingAnAccessoryKeepsTheDispatcherOut) {
    TouchWorld w;
    w.box->isDraggingAccessory = true;
    w.Down(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->currentFinger, -1);
    w.box->isDraggingAccessory = false;
    // The earlier down was not kept for later, so it takes a new one to claim the finger once the
    // box lets go.
    w.Down(0, TouchWorld::kToolArea);
    EXPECT_EQ(w.handler->currentFinger, 0);
}

TEST(TouchHandlerTest, FingersCountOnlyAfterTheDelay) {
    // Built by hand, since TouchWorld's constructor would already have waited out the delay.
    engine::HeadlessHarness harness;
    salon_test::MakeCamera();
    TouchWorld::Collider("UseToolCollider", TouchWorld::kToolArea, {2.0f, 1.0f, 0.2f});
    auto* handler = GameObject::Create("TouchHandler")->AddComponent<TouchHandler>();
    harness.Step();
    Input::QueueFingerDown(0, salon_test::ScreenPointOf(TouchWorld::kToolArea));
    harness.Step();
    EXPECT_EQ(handler->currentFinger, -1);
    Input::QueueFingerUp(0, salon_test::ScreenPointOf(TouchWorld::kToolArea));
    // The two frames already run come on top of this wait, which carries the total past the delay.
    harness.StepSeconds(TouchHandler::kSubscribeDelay);
    Input::QueueFingerDown(0, salon_test::ScreenPointOf(TouchWorld::kToolArea));
    harness.Step();
    EXPECT_EQ(handler->currentFinger, 0);
    EXPECT_EQ(handler->receiver, game::kTouchReceiverCharacter);  // no table: the character
}

}  // namespace
