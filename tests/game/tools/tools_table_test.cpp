/*
 * Checks how the tools table picks pages and tools, mostly by sending gestures through the touch
 * handler to a real table in a TableWorld. Taps go to a tool and must leave the page alone; flicks
 * and drags move the rig and must settle it on a page, which in turn selects a tool. Results are
 * read from the table's fields, the rig's x and the shared active tool. A test that starts on
 * another page sets cameraPage first and then calls ForceCameraPage.
 */
#include "game/tools/tools_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "game/publisher/advertisement.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group_tools.h"
#include "game/tools/touch_handler.h"
#include "tests/game/tools/tools_table_fixture.h"

namespace {

using engine::Vector2;
using game::SharedGameState;
using tools_test::PixelsPerUnit;
using tools_test::TableWorld;

game::ActiveTool Active() {
    return SharedGameState::Instance().activeTool();
}

TEST(ToolsTableTest, SetUpSortsThePagesAndShowsTheDefaultOfThePageInView) {
    TableWorld w;
    EXPECT_EQ(w.table->positions, (std::vector<float>{9.0f, 0.0f, -9.0f, -18.0f}));
    EXPECT_EQ(w.table->currentPage, 1);  // the rig starts over x 0, although the table starts at 3
    EXPECT_EQ(Active(), game::kStraighten);
    EXPECT_TRUE(w.tools["straightener"]->isActive);
    EXPECT_FALSE(w.tools["frizz"]->isActive);
    for (const auto& dot : w.table->markers)
        EXPECT_TRUE(dot->activeSelf());
    // The fixture puts the indicator at x 0 and dot 1 at 0.3 - 0.2 = 0.1, so equality means that
    // set-up moved it.
    EXPECT_FLOAT_EQ(w.table->paginationMarker->transform()->localPosition().x,
                    w.table->markers[1]->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(w.table->selectedToolMarker->transform()->position().x,
                    w.tools["straightener"]->transform()->position().x);
    // The fixture doesn't set hideToolMarker, so the difference between the two tools comes from
    // the game code.
    EXPECT_TRUE(w.tools["shower"]->hideToolMarker);
    EXPECT_FALSE(w.tools["frizz"]->hideToolMarker);
}

TEST(ToolsTableTest, ATapChangesOnlyTheTool) {
    TableWorld w;
    w.Tap("frizz");
    w.harness.StepSeconds(1.0f);
    EXPECT_EQ(Active(), game::kFrizz);
    EXPECT_TRUE(w.tools["frizz"]->isActive);
    EXPECT_FALSE(w.tools["straightener"]->isActive);
    EXPECT_EQ(w.table->currentPage, 1);
    EXPECT_NEAR(w.rigX(), 0.0f, 1e-4f);
    EXPECT_EQ(w.table->pageMoveCount, 0);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverNone);

    // A small wobble of the finger on a tool is still a tap.
    const Vector2 p = w.OnTool("shower");
    w.Down(p);
    // 15 pixels across stay below the 20 at which the strip starts to move.
    w.Move(p + Vector2(15.0f, 4.0f));
    w.Up(p + Vector2(15.0f, 4.0f));
    EXPECT_EQ(Active(), game::kShower);
    EXPECT_EQ(w.table->currentPage, 1);
}

TEST(ToolsTableTest, AFlickTurnsOnePageClampedAtBothEnds) {
    struct Case {
        const char* what;
        int from;
        float pixels;  // finger travel; to the right the strip shows the next page
        int to;
    };
    // Rig x falls as the finger goes right: from page 1 at 0, 120 pixels lead to page 2 at -9. At
    // the ends the rig comes back to the page it started from.
    const Case cases[] = {
        {"to the next page", 1, 120.0f, 2},
        {"to the previous page", 1, -120.0f, 0},
        {"a long flick still turns one page", 1, 160.0f, 2},
        {"before the first page", 0, -120.0f, 0},
        {"past the last page", 3, 120.0f, 3},
    };
    for (const Case& c : cases) {
        TableWorld w;
        w.table->cameraPage = c.from;
        w.table->ForceCameraPage();
        w.Flick(c.pixels);
        EXPECT_EQ(w.table->currentPage, c.to) << c.what;
        EXPECT_NEAR(w.rigX(), w.table->positions[c.to], 0.01f) << c.what;  // the rig settled
    }
}

TEST(ToolsTableTest, ASlowDragSettlesOnTheNearestPageCountingTheCurrentOne13Further) {
    struct Case {
        float rigAt;  // where the drag leaves the rig (pages at 0 and -9)
        int page;
    };
    // Halfway would be -4.5; the current page's 1.3 moves the boundary to -3.85.
    const Case cases[] = {{-3.5f, 1}, {-4.2f, 2}, {-6.0f, 2}, {3.5f, 1}, {4.2f, 0}};
    for (const Case& c : cases) {
        TableWorld w;
        // 19 pixels are eaten by the dead zone, the rest moves the rig one unit per ppu.
        const float pixels = -(c.rigAt * PixelsPerUnit()) + (c.rigAt < 0 ? 19.0f : -19.0f);
        const Vector2 p = w.OnStrip();
        w.Down(p);
        w.Move(p + Vector2(c.rigAt < 0 ? 19.0f : -19.0f, 0.0f));
        const int steps = int(std::ceil(std::fabs(pixels) / 10.0f));
        for (int i = 1; i <= steps; ++i)
            w.Move(p + Vector2(pixels * float(i) / float(steps), 0.0f));
        ASSERT_NEAR(w.rigX(), c.rigAt, 0.05f) << c.rigAt;
        w.harness.StepSeconds(0.5f);
        EXPECT_NEAR(w.rigX(), c.rigAt, 0.05f) << "the rig waits for the finger";
        w.Up(p + Vector2(pixels, 0.0f));
        // The page is chosen in the frame of the lift, before the rig has had time to travel
        // there.
        EXPECT_EQ(w.table->currentPage, c.page) << c.rigAt;
    }
}

TEST(ToolsTableTest, DraggingPastEitherEndMovesAtTheRubberBandRate) {
    struct Case {
        const char* what;
        int page;
        float pixels;
        float factor;
    };
    // Page 0 has the highest x, so there a finger going left pulls outwards; on page 3 it is the
    // other way round. Outwards, 100 pixels move the rig as far as 45 would inwards.
    const Case cases[] = {
        {"past the first page", 0, -100.0f, 0.45f},
        {"inwards from the first page", 0, 100.0f, 1.0f},
        {"past the last page", 3, 100.0f, 0.45f},
        {"inwards from the last page", 3, -100.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TableWorld w;
        w.table->cameraPage = c.page;
        w.table->ForceCameraPage();
        const Vector2 p = w.OnStrip();
        w.Down(p);
        const float dead = c.pixels > 0 ? 19.0f : -19.0f;
        // Using up the dead zone first lets the next move count in full, so its 100 pixels can be
        // compared with the factor alone.
        w.Move(p + Vector2(dead, 0.0f));
        const float before = w.rigX();
        w.Move(p + Vector2(dead + c.pixels, 0.0f));
        EXPECT_NEAR(std::fabs(w.rigX() - before), c.factor * 100.0f / PixelsPerUnit(), 1e-3f)
            << c.what;
    }
}

TEST(ToolsTableTest, TheFirst20PixelsAcrossDoNotMoveTheStripAndVerticalTravelNeverCounts) {
    TableWorld w;
    const Vector2 p = w.OnStrip();
    w.Down(p);
    w.Move(p + Vector2(0.0f, 150.0f));  // straight down the screen: no horizontal travel
    w.Move(p + Vector2(0.0f, -20.0f));
    EXPECT_FLOAT_EQ(w.table->distanceTraveled, 0.0f);
    EXPECT_NEAR(w.rigX(), 0.0f, 1e-5f);
    w.Move(p + Vector2(10.0f, -20.0f));
    w.Move(p + Vector2(19.0f, -20.0f));
    EXPECT_NEAR(w.rigX(), 0.0f, 1e-5f);
    w.Move(p + Vector2(25.0f, -20.0f));  // 25 pixels in all: this move of 6 counts
    // The first 19 pixels are dropped and not made up later, so the strip starts without a jump:
    // 25 - 19 = 6.
    EXPECT_NEAR(w.rigX(), -6.0f / PixelsPerUnit(), 1e-3f);
    w.Up(p + Vector2(25.0f, -20.0f));
    EXPECT_FLOAT_EQ(w.table->distanceTraveled, 0.0f);
}

TEST(ToolsTableTest, TheAdvertisementHookComesOnEveryThirdPageChangeAndNeverOnTaps) {
    TableWorld w;
    engine::LogCapture log;
    std::vector<int> hooks;
    // Each round makes one page change, so the hook count after round i is (i + 1) / 3 rounded
    // down: 0, 0, 1 and so on.
    for (int i = 0; i < 9; ++i) {
        w.Tap(i % 2 ? "straightener" : "frizz");  // taps between changes do not count
        w.Flick(i % 2 ? -120.0f : 120.0f);        // back and forth between pages 1 and 2
        w.Tap("frizz");
        hooks.push_back(game::Advertisement::callCount());
    }
    EXPECT_EQ(hooks, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(log.Count("[publisher] advertisement hook \"OpenUI\""), 3);

    // A drag that settles back on the page it started from is no change either.
    w.Drag(w.OnStrip(), 60.0f, 0.6f);
    w.harness.StepSeconds(2.0f);
    // The count was already back at 0 after the ninth change, as it starts afresh at every third;
    // had this drag counted, it would be 1.
    EXPECT_EQ(w.table->pageMoveCount, 0);
}

TEST(ToolsTableTest, TheShowerNeverShowsTheMarker) {
    TableWorld w;
    w.Tap("shower");
    EXPECT_FALSE(w.table->selectedToolMarker->activeSelf());
    w.Tap("frizz");
    EXPECT_TRUE(w.table->selectedToolMarker->activeSelf());
    EXPECT_FLOAT_EQ(w.table->selectedToolMarker->transform()->position().x,
                    w.tools["frizz"]->transform()->position().x);
    w.Tap("shower");
    w.Flick(120.0f);  // away and back: the page re-selects the shower, still without the marker
    w.Flick(-120.0f);
    EXPECT_EQ(Active(), game::kShower);
    EXPECT_FALSE(w.table->selectedToolMarker->activeSelf());
}

TEST(ToolsTableTest, APageReselectsItsLastToolAndAPageWithoutToolsPutsTheToolDown) {
    TableWorld w;
    // Page 1's last tool has to differ from its default here, or the return from page 2 could not
    // tell the two rules apart.
    w.Tap("frizz");
    w.Flick(120.0f);
    EXPECT_EQ(w.table->currentPage, 2);
    EXPECT_EQ(Active(), game::kNoTool);
    w.Flick(-120.0f);
    EXPECT_EQ(Active(), game::kFrizz);  // not the page's default, the straightener
    EXPECT_TRUE(w.tools["frizz"]->isActive);
    w.Flick(-120.0f);
    EXPECT_EQ(Active(), game::kComb);  // a first visit picks the default
}

TEST(ToolsTableTest, AnInstantUseToolGoesStraightToTheCharacter) {
    TableWorld w;
    w.table->cameraPage = 3;
    w.table->ForceCameraPage();
    w.harness.Step();
    w.Down(w.OnTool("razor"));
    EXPECT_EQ(Active(), game::kRazor);
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverCharacter);
    EXPECT_FALSE(w.table->isDragging) << "the table never hears this finger's up";
    w.Up(w.OnTool("razor"));
    // The strip still settles on its page afterwards.
    w.rig->transform()->SetPosition({-17.0f, 0.0f, 0.0f});
    w.harness.StepSeconds(3.0f);
    EXPECT_NEAR(w.rigX(), -18.0f, 0.01f);
    w.Down(w.OnTool("scissors"));
    EXPECT_EQ(w.handler->receiver, game::kTouchReceiverTable);
}

TEST(ToolsTableTest, HighlightingNoToolIsLoggedAndChangesNothing) {
    TableWorld w;
    auto* page = w.table->gameObject()->AddComponent<game::ToolGroupTools>();
    page->defaultTool = game::kTowel;  // none of its tools (it has none)
    // kCut differs from the straightener chosen at set-up and from kTowel, so either kind of
    // change would show.
    SharedGameState::Instance().setActiveTool(game::kCut);
    engine::LogCapture log;
    page->DidSelectGroup();
    EXPECT_EQ(log.Count("Attempted to highlight a NULL tool."), 1);
    EXPECT_EQ(Active(), game::kCut);
}

TEST(ToolsTableTest, ATouchOnNothingOrOnAForeignColliderIsRefused) {
    TableWorld w;
    EXPECT_FALSE(w.table->shouldAcceptTouch(0, TableWorld::ScreenOf({0.0f, 2.0f, 0.0f})));
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    // This cube spans y 1 to 2, clear of the strip, and carries neither the strip's tag nor a
    // Tool: a hit alone isn't enough to be accepted.
    stray->transform()->SetPosition({0.0f, 1.5f, 0.0f});
    stray->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f), engine::Vector3(1.0f));
    EXPECT_FALSE(w.table->shouldAcceptTouch(0, TableWorld::ScreenOf({0.0f, 1.5f, 0.0f})));
    EXPECT_FALSE(w.table->isDragging);
}

}  // namespace
