// A grown-up's session through the input-script driver: the small grown-up button, the gate's
// two-finger swipe, the big sound switch, then a second launch of the game that starts silent.
#include <gtest/gtest.h>

#include <sstream>

#include "../game/services/services_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/gui/canvas.h"
#include "engine/platform/screen.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/services/controller.h"
#include "game/services/facade.h"
#include "game/services/services_overlay.h"
#include "game/services/settings_screen.h"

namespace {

// A screen point (bottom-left origin) at the middle of an interface rect (top-left origin).
engine::Vector2 Middle(const engine::Rect& r) {
    return {r.center().x, float(engine::Screen::height()) - r.center().y};
}

std::string Tap(int frame, engine::Vector2 p) {
    std::ostringstream s;
    s << frame << " down 0 " << p.x << ' ' << p.y << '\n'
      << frame + 1 << " up 0 " << p.x << ' ' << p.y << '\n';
    return s.str();
}

// Two fingers, 60 pixels apart, travel 240 pixels the asked way over six frames.
std::string Swipe(int frame, engine::SwipeDirection d) {
    engine::Vector2 step{0, 0};
    if (d == engine::SwipeDirection::Right) step = {40, 0};
    if (d == engine::SwipeDirection::Left) step = {-40, 0};
    if (d == engine::SwipeDirection::Up) step = {0, 40};
    if (d == engine::SwipeDirection::Down) step = {0, -40};
    std::ostringstream s;
    engine::Vector2 a{560, 380}, b{620, 320};
    s << frame << " down 0 " << a.x << ' ' << a.y << '\n'
      << frame << " down 1 " << b.x << ' ' << b.y << '\n';
    for (int i = 1; i <= 6; ++i) {
        a += step;
        b += step;
        s << frame + i << " move 0 " << a.x << ' ' << a.y << '\n'
          << frame + i << " move 1 " << b.x << ' ' << b.y << '\n';
    }
    s << frame + 7 << " up 0 " << a.x << ' ' << a.y << '\n'
      << frame + 7 << " up 1 " << b.x << ' ' << b.y << '\n';
    return s.str();
}

void Play(game::testing::ServicesWorld& world, const std::string& script, int frames) {
    engine::InputScript::Play(engine::InputScript::Parse(script));
    world.harness.Step(frames);
}

TEST(GrownUpsSessionTest, SoundSwitchedOffThroughTheGateStaysOffNextLaunch) {
    game::testing::ServicesWorld world;
    game::Facade::OnApplicationStart();
    game::Facade::ShowGUI(true);
    world.harness.Step(2);
    auto* overlay = game::Controller::Existing()->GetComponent<game::ServicesOverlay>();
    ASSERT_TRUE(overlay->settingsButton()->gameObject()->activeInHierarchy());

    // A child's taps on the button meet the gate and a tap closes it: no settings.
    Play(world, Tap(0, Middle(overlay->settingsButton()->rect)), 3);
    ASSERT_TRUE(game::ParentalLock::visible());
    Play(world, Tap(0, {640, 400}), 40);
    EXPECT_FALSE(game::ParentalLock::visible());
    EXPECT_FALSE(game::SettingsScreen::IsOpen());

    // The grown-up reads the card and swipes as asked.
    Play(world, Tap(0, Middle(overlay->settingsButton()->rect)), 3);
    ASSERT_NE(game::ParentalLock::Current(), nullptr);
    Play(world, Swipe(0, game::ParentalLock::Current()->direction()), 40);
    ASSERT_TRUE(game::SettingsScreen::IsOpen());

    auto* sound = engine::GameObject::Find("SettingsScreen/Toggle sound_enabled");
    ASSERT_NE(sound, nullptr);
    Play(world, Tap(0, Middle(sound->GetComponent<engine::CanvasElement>()->rect)), 3);
    EXPECT_EQ(engine::Prefs::GetInt("sound_enabled", 1), 0) << "written at once";
    world.harness.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "and faded out at once";
    auto* close = engine::GameObject::Find("SettingsScreen/SettingsClose");
    Play(world, Tap(0, Middle(close->GetComponent<engine::CanvasElement>()->rect)), 3);
    EXPECT_FALSE(game::SettingsScreen::IsOpen());

    // The next launch: a fresh world and master volume, the stored preferences read again.
    engine::World::Reset();
    engine::Prefs::Reload();
    engine::AudioListener::SetVolume(1.0f);
    game::Facade::OnApplicationStart();
    world.harness.Step();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt(game::Controller::NumberOfLaunchesKey), 2);
}

}  // namespace
