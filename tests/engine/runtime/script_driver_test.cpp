// Script lines that name scene objects: where their fingers land, the checks, and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/runtime/script_target.h"
#include "engine/scene/scene.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using engine::ScriptedEvent;
using engine::Vector2;
using engine::Vector3;
using Kind = InputEvent::Kind;

// One finger event as a frame applied it, with the frame counted from 0 at the first step after
// Play and the position in screen pixels.
struct Seen {
    int frame;
    Kind kind;
    Vector2 at;
};

// An orthographic camera 10 units up showing y in [-2, 2]; a box "Ball" at x = 1 under a root
// "Toys"; a canvas with a button rect.
struct DriverWorld {
    // As the first member, the harness exists before the constructor body creates objects and is
    // destroyed last. The two pointers below do not own what they point to; the scene does.
    engine::HeadlessHarness harness;
    engine::GameObject* ball = nullptr;
    engine::Camera* camera = nullptr;

    DriverWorld() {
        engine::SceneManager::Register("DriverTest", [] {});
        engine::SceneManager::LoadScene("DriverTest");
        // LoadScene takes effect at the start of the next frame and clears the objects of the old
        // scene, so this step must come before anything is created.
        harness.Step();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // This is half the visible height, so 4 world units fill the screen from bottom to top.
        camera->orthographicSize = 2.0f;
        auto* toys = engine::GameObject::Create("Toys");
        ball = engine::GameObject::Create("Ball", toys->transform());
        ball->transform()->SetLocalPosition({1, 0, 0});
        ball->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.5f));
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* button = engine::GameObject::Create("Home Button", canvas->transform());
        // Left, top, width and height: the centre is 20 + 50 = 70 across and 30 + 30 = 60 down
        // from the top.
        button->AddComponent<engine::CanvasElement>()->rect = engine::Rect(20, 30, 100, 60);
    }
    // Gives the pixel a world point is drawn at, dropping the depth. Tests use it to work out
    // where a finger should land without fixing a screen size.
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Plays the script and steps, noting the finger events each frame applied.
    std::vector<Seen> Run(const char* script, int frames) {
        // Play restarts the script's frame count, so a line for frame 0 acts in the first Step
        // below.
        InputScript::Play(InputScript::Parse(script));
        std::vector<Seen> seen;
        for (int f = 0; f < frames; ++f) {
            harness.Step();
            for (const InputEvent& e : engine::Input::frameEvents())
                if (e.kind == Kind::FingerDown || e.kind == Kind::FingerMove ||
                    e.kind == Kind::FingerUp)
                    seen.push_back({f, e.kind, e.position});
        }
        return seen;
    }
};

// Compares within a hundredth of a pixel, since the points went through float projection and
// interpolation.
void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST(ScriptDriverTest, ObjectLinesParseRoundTripAndBadOnesNameTheirLine) {
    engine::LogCapture log;
    auto events = InputScript::Parse(
        "2 tap Toys/Ball\n"
        "3 drag \"Canvas/Home Button\" Ball 8\n"
        "4 screenshot \"/tmp/a b.png\"\n"
        "5 expect scene Salon\n"
        "6 tap\n"
        "7 drag Ball Ball 0\n"
        "8 expect Salon\n"
        "9 tap \"Main Camera\n"
        "10 screenshot\n");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].action, ScriptedEvent::Action::Tap);
    EXPECT_EQ(events[0].target, "Toys/Ball");
    EXPECT_EQ(events[1].action, ScriptedEvent::Action::Drag);
    EXPECT_EQ(events[1].target, "Canvas/Home Button");
    EXPECT_EQ(events[1].target2, "Ball");
    EXPECT_EQ(events[1].frames, 8);
    EXPECT_EQ(events[2].action, ScriptedEvent::Action::Screenshot);
    EXPECT_EQ(events[2].target, "/tmp/a b.png");
    EXPECT_EQ(events[3].action, ScriptedEvent::Action::ExpectScene);
    EXPECT_EQ(events[3].target, "Salon");
    for (const char* line : {"line 5:", "line 6:", "line 7:", "line 8:", "line 9:"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The round trip includes names with spaces, so Format has to put the quotes back.
    EXPECT_EQ(InputScript::Parse(InputScript::Format(events)), events)
        << InputScript::Format(events);
}

TEST(ScriptDriverTest, ATapGoesDownOnTheObjectsCentreAndUpAFrameLater) {
    DriverWorld w;
    // Each tap makes two events: the first goes down in frame 1 and up in frame 2, the second down
    // in 3 and up in 4.
    auto seen = w.Run("1 tap Toys/Ball\n3 tap \"Canvas/Home Button\"\n", 6);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frame, 1);
    EXPECT_EQ(seen[0].kind, Kind::FingerDown);
    ExpectNear(seen[0].at, w.OnScreen({1, 0, 0}));
    EXPECT_EQ(seen[1].frame, 2);
    EXPECT_EQ(seen[1].kind, Kind::FingerUp);
    ExpectNear(seen[1].at, seen[0].at);
    // The element's rect is top-left based; fingers are bottom-left based.
    ExpectNear(seen[2].at, Vector2(70.0f, float(engine::Screen::height()) - 60.0f));
    EXPECT_EQ(engine::Canvas::ElementAt(seen[2].at)->name(), "Home Button");
    EXPECT_EQ(InputScript::failures(), 0);
    // The release of the second tap counts, so the last frame is 4 although its line says 3.
    EXPECT_EQ(InputScript::lastScriptedFrame(), 4);
}

TEST(ScriptDriverTest, ADragMovesOverItsFramesAndFollowsAMovingTarget) {
    DriverWorld w;
    auto* goal = engine::GameObject::Create("Goal");
    goal->transform()->SetLocalPosition({-1, 1, 0});
    // Stepped by hand instead of through Run because the goal has to move partway. A drag over 4
    // frames goes down in frame 0, moves in frames 1 to 4 and lifts in frame 5.
    InputScript::Play(InputScript::Parse("0 drag Ball Goal 4\n"));
    std::vector<Seen> seen;
    for (int f = 0; f < 7; ++f) {
        // Moved before the step of frame 3, so that frame's finger already heads for the new
        // place.
        if (f == 3) goal->transform()->SetLocalPosition({-1, -1, 0});  // it runs away
        w.harness.Step();
        for (const InputEvent& e : engine::Input::frameEvents())
            seen.push_back({f, e.kind, e.position});
    }
    ASSERT_EQ(seen.size(), 6u);  // down, four moves, up
    EXPECT_EQ(seen[0].kind, Kind::FingerDown);
    ExpectNear(seen[0].at, w.OnScreen({1, 0, 0}));
    // The start a stays fixed while the end is looked up again each frame. Frame 2 is 2/4 of the
    // way from a to b1, in world terms (0, 0.5); frame 3 is 3/4 of the way from a to b2, or (-0.5,
    // -0.75). The finger jumps to the new line rather than bending from where it was.
    const Vector2 a = w.OnScreen({1, 0, 0}), b1 = w.OnScreen({-1, 1, 0}),
                  b2 = w.OnScreen({-1, -1, 0});
    ExpectNear(seen[2].at, a + (b1 - a) * 0.5f);
    ExpectNear(seen[3].at, a + (b2 - a) * 0.75f);
    EXPECT_EQ(seen[5].kind, Kind::FingerUp);
    EXPECT_EQ(seen[5].frame, 5);
    ExpectNear(seen[5].at, b2);
    EXPECT_EQ(InputScript::failures(), 0);
}

TEST(ScriptDriverTest, MissingHiddenAndOffScreenObjectsAndTheWrongSceneAreErrors) {
    DriverWorld w;
    auto* far = engine::GameObject::Create("FarAway");
    // With a half height of 2, x = 40 would need a screen twenty times as wide as it is high to be
    // visible.
    far->transform()->SetLocalPosition({40, 0, 0});
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    engine::LogCapture log;
    // The first five lines each fail once, and the drag fails for its hidden end although its
    // start is fine. The steps go on past the errors, so the two good lines still run.
    auto seen = w.Run(
        "0 tap Toys/Nothing\n"
        "1 tap Hidden\n"
        "2 tap FarAway\n"
        "3 drag Ball Hidden 2\n"
        "4 expect scene Salon\n"
        "5 expect scene DriverTest\n"
        "6 tap Ball\n",
        9);
    EXPECT_EQ(InputScript::failures(), 5);
    EXPECT_TRUE(log.Contains("line 1: no object 'Toys/Nothing'"));
    EXPECT_TRUE(log.Contains("line 2: 'Hidden' is hidden"));
    EXPECT_TRUE(log.Contains("line 3: 'FarAway' is off screen"));
    EXPECT_TRUE(log.Contains("line 4: 'Hidden' is hidden"));
    EXPECT_TRUE(log.Contains("line 5: expected scene Salon, but DriverTest is showing"));
    EXPECT_FALSE(log.Contains("line 6:"));
    // The failed lines put no finger down; the good tap still plays.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].frame, 6);
    // A new script starts with a clean count.
    InputScript::Play({});
    EXPECT_EQ(InputScript::failures(), 0);
}

TEST(ScriptDriverTest, PathsStartAtARootAndNamesFindAnyObject) {
    DriverWorld w;
    EXPECT_EQ(engine::ScriptTargets::FindIncludingInactive("Toys/Ball"), w.ball);
    EXPECT_EQ(engine::ScriptTargets::FindIncludingInactive("Ball"), w.ball);
    // The order of a path matters, and a trailing slash leaves an empty last name that matches
    // nothing.
    EXPECT_EQ(engine::ScriptTargets::FindIncludingInactive("Ball/Toys"), nullptr);
    EXPECT_EQ(engine::ScriptTargets::FindIncludingInactive("Toys/"), nullptr);
    // Turning off the parent hides the ball without touching its own flag. Resolve must still find
    // it and report Hidden, which is a different error from a missing object.
    w.ball->transform()->parent()->gameObject()->SetActive(false);
    EXPECT_EQ(engine::ScriptTargets::Resolve("Toys/Ball").status,
              engine::ScriptTarget::Status::Hidden);
}

TEST(ScriptDriverTest, ARecordedQuickStillTouchOnANamedThingIsKeptAsATapByName) {
    DriverWorld w;
    // A second "Ball" on a shelf: a bare name finds the first, so this one goes by its path.
    auto* shelf = engine::GameObject::Create("Shelf");
    auto* other = engine::GameObject::Create("Ball", shelf->transform());
    other->transform()->SetLocalPosition({-1, 1, 0});
    other->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.5f));
    // The ball is pressed a little off its centre, so the recorder has to find it by what lies
    // under the finger.
    const Vector2 ball = w.OnScreen({1.1f, 0.1f, 0}), shelved = w.OnScreen({-1, 1, 0}),
                  nothing = w.OnScreen({-1, -1.5f, 0});
    // That is 50 down from the top, inside the button's rect but not at its centre (70, 60).
    const Vector2 button(60, float(engine::Screen::height()) - 50);
    const struct {
        const char* what;
        Vector2 down, up;
        // With 2, the finger goes down in frame 0, rests in frame 1, moves in frame 2 and lifts in
        // frame 3.
        int held;            // frames between down and up
        const char* target;  // the tap's name; nullptr: kept as the raw fingers
    } cases[] = {
        {"a tap on a collider", ball, ball + Vector2(3, 0), 2, "Ball"},
        {"a tap on its namesake", shelved, shelved, 1, "Shelf/Ball"},
        {"a tap on an element", button, button, 1, "Home Button"},
        {"a slide", ball, ball + Vector2(30, 0), 2, nullptr},
        {"a long press", ball, ball, 45, nullptr},
        {"a tap on nothing", nothing, nothing, 1, nullptr},
    };
    // A touch is reduced to a tap when it is short, nearly still and on something with a name. A 3
    // pixel shift passes and 30 does not; 2 frames pass and 45 do not. The shortest name that
    // finds the right object is kept: a bare one for the first Ball and the button, a path for the
    // second Ball.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Recording restarts for each case, so frames count from 0 again and the tap's frame is
        // that of the press, not of the release.
        InputScript::StartRecording();
        engine::Input::QueueFingerDown(0, c.down);
        w.harness.Step();
        for (int f = 1; f < c.held; ++f)
            w.harness.Step();
        engine::Input::QueueFingerMove(0, c.up);
        w.harness.Step();
        engine::Input::QueueFingerUp(0, c.up);
        w.harness.Step();
        const auto recorded = InputScript::StopRecording();
        if (c.target) {
            ASSERT_EQ(recorded.size(), 1u) << InputScript::Format(recorded);
            EXPECT_EQ(recorded[0].action, ScriptedEvent::Action::Tap);
            EXPECT_EQ(recorded[0].target, c.target);
            EXPECT_EQ(recorded[0].frame, 0);
        } else {
            // When no tap can be made of it, the touch stays as its raw down, move and up.
            ASSERT_EQ(recorded.size(), 3u) << InputScript::Format(recorded);
            EXPECT_EQ(recorded[0].event.kind, Kind::FingerDown);
        }
    }
}

}  // namespace
