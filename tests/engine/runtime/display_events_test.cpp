// The display's event pump: SDL events pushed into the real queue come out as Input events with
// a bottom-left origin, Escape as the back key, the wheel as scrolling, touches by index.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"

namespace {

// Fixture that opens a hidden 200 by 100 display on top of a headless harness. Tests push raw SDL
// events, call Step to have them pumped, then read the result from Input. Where no display can be
// opened the test is skipped, and TearDown still runs, so it must cope with a display that never
// opened.
class DisplayEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<engine::HeadlessHarness>();
        engine::DisplayOptions options;
        options.width = 200;
        options.height = 100;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) GTEST_SKIP() << "no display can be opened here";
    }
    void TearDown() override {
        // The harness goes before the display closes, the reverse of the order in SetUp. Screen is
        // then set back by hand, since its size is static and would otherwise carry over to later
        // tests.
        harness_.reset();
        engine::Display::Close();
        engine::Screen::SetSize(1280, 800);
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative value on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for moves, button for presses and releases.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    std::unique_ptr<engine::HeadlessHarness> harness_;
};

TEST_F(DisplayEventsTest, MouseIsFingerZeroWithABottomLeftOrigin) {
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 100);
    Push(Mouse(SDL_MOUSEMOTION, 5, 5));  // no button held: not a finger
    // SDL counts y from the top and Input from the bottom: y 10 in a window 100 high becomes 90,
    // and the later move to y 40 becomes 60.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 20, 10));
    harness_->Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(20, 90));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Push(Mouse(SDL_MOUSEMOTION, 30, 40));
    harness_->Step();
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(30, 60));
    Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
    // The released touch can still be read in the frame that applied the release, with phase
    // Ended.
    harness_->Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(DisplayEventsTest, KeysWheelAndTouchFingers) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseX = 1.5f;
    wheel.wheel.preciseY = -2.0f;
    Push(wheel);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 9876;  // SDL's ids are arbitrary; fingers are numbered from 0
    // SDL gives finger positions as fractions of the window: 0.5 of 200 is x 100, and 0.25 of 100
    // from the top is y 75 from the bottom.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    Push(touch);
    // The same event under a second SDL id must become finger 1 rather than move finger 0.
    touch.tfinger.fingerId = 42;
    Push(touch);
    harness_->Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Back));
    EXPECT_EQ(engine::Input::scrollDelta(), engine::Vector2(1.5f, -2.0f));
    ASSERT_NE(engine::Input::FindTouch(0), nullptr);
    ASSERT_NE(engine::Input::FindTouch(1), nullptr);
    EXPECT_EQ(engine::Input::FindTouch(0)->position, engine::Vector2(100, 75));

    touch.type = SDL_FINGERUP;
    touch.tfinger.fingerId = 9876;
    Push(touch);
    key.type = SDL_KEYUP;
    Push(key);
    harness_->Step();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Back));
    EXPECT_EQ(engine::Input::FindTouch(0), nullptr);
    // The freed index goes to the next new finger.
    touch.type = SDL_FINGERDOWN;
    // Id 42 is still down and holds index 1, so this new id has to land on index 0.
    touch.tfinger.fingerId = 7;
    Push(touch);
    harness_->Step();
    EXPECT_NE(engine::Input::FindTouch(0), nullptr);
}

}  // namespace
