/*
 * Feeds queued finger events to a table button in a headless scene and checks which of its three
 * callbacks come and in what order. A recording subclass turns the callbacks into a list of
 * strings; the world struct places camera, collider and button, waits out the subscription delay,
 * and then runs one frame per finger event. The tests compare that list for short and long slides
 * and for fingers that leave or enter the button.
 */
#include "game/tools/tools_table_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

struct RecordingButton : game::ToolsTableButton {
    void ButtonHighlighted() override { calls.push_back("highlighted"); }
    void ButtonNormal() override { calls.push_back("normal"); }
    void DidSelectButton() override { calls.push_back("selected"); }
    std::vector<std::string> calls;
};

// A button two units wide at the origin, seen by a perspective camera from z 10.
struct ButtonWorld {
    // Declared first, so the harness exists before the constructor body creates the first game
    // object, and is destroyed last.
    engine::HeadlessHarness harness;
    RecordingButton* button = nullptr;
    Vector2 centre{0.0f};

    ButtonWorld() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        cam->AddComponent<engine::Camera>();
        engine::GameObject* g = engine::GameObject::Create("CameraButton");
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f, 2.0f, 0.2f));
        button = g->AddComponent<RecordingButton>();
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(Vector3(0.0f));
        centre = {s.x, s.y};
        harness.StepSeconds(game::ToolsTableButton::kSubscribeDelay + 0.05f);
    }
    void Down(Vector2 p) {
        Input::QueueFingerDown(0, p);
        harness.Step();
    }
    void Move(Vector2 p) {
        Input::QueueFingerMove(0, p);
        harness.Step();
    }
    void Up(Vector2 p) {
        Input::QueueFingerUp(0, p);
        harness.Step();
    }
    // Screen pixels across the button from its centre (about 70 pixels here).
    float pixelsToEdge() const {
        // x 1 is the right edge, since the collider is 2 wide around x 0.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(Vector3(1.0f, 0.0f, 0.0f));
        return s.x - centre.x;
    }
};

TEST(ToolsTableButtonTest, ALiftWithinTenPixelsOfTheDownSelects) {
    struct Case {
        float travel;  // pixels between down and up, all on the button
        bool selects;
    };
    // The limit itself is outside: 9.5 pixels selects, exactly 10 does not.
    const Case cases[] = {{0.0f, true}, {9.5f, true}, {10.0f, false}, {30.0f, false}};
    for (const Case& c : cases) {
        ButtonWorld w;
        // The longest travel is 30 pixels, so this keeps that lift on the button and leaves
        // distance as the sole reason for a missing selection.
        ASSERT_GT(w.pixelsToEdge(), 35.0f);
        w.Down(w.centre);
        w.Move(w.centre + Vector2(c.travel, 0.0f));
        w.Up(w.centre + Vector2(c.travel, 0.0f));
        const std::vector<std::string> tap{"highlighted", "selected"};
        const std::vector<std::string> slide{"highlighted"};
        EXPECT_EQ(w.button->calls, c.selects ? tap : slide) << c.travel;
        EXPECT_FALSE(w.button->touchInside);
        // A selection ends the highlight without a "normal" call, while a slide that is too long
        // leaves it on.
        EXPECT_EQ(w.button->isHighlighted, !c.selects) << c.travel;
    }
}

TEST(ToolsTableButtonTest, SlidingOffAndBackHighlightsAgainAndALiftElsewhereSelectsNothing) {
    ButtonWorld w;
    const Vector2 off = w.centre + Vector2(3.0f * w.pixelsToEdge(), 0.0f);
    w.Down(w.centre);
    w.Move(off);
    w.Move(w.centre + Vector2(3.0f, 0.0f));
    // The lift is 3 pixels from the down point, so it selects although the finger went about 210
    // pixels away in between: the distance from down to up counts, not the path.
    w.Up(w.centre + Vector2(3.0f, 0.0f));
    EXPECT_EQ(w.button->calls,
              (std::vector<std::string>{"highlighted", "normal", "highlighted", "selected"}));

    // Down beside the button and lifted on it: never the button's finger.
    w.button->calls.clear();
    w.Down(off);
    w.Up(w.centre);
    EXPECT_TRUE(w.button->calls.empty());
    // Lifted off the button: no selection, and the highlight stays as the last move left it.
    w.Down(w.centre);
    w.Up(off);
    EXPECT_EQ(w.button->calls, std::vector<std::string>{"highlighted"});
}

}  // namespace
