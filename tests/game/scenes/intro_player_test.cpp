/*
 * Checks the intro's three duties: choosing a movie for the screen size, registering the settings
 * and handing over to the start screen. The second test loads a small scene holding only the
 * player and steps it past the start delay, watching the log, the active scene and the service's
 * start count. The settings live in a static list, so the test clears them before and after.
 */
#include "game/scenes/intro_player.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/services/android_settings.h"
#include "game/services/facade.h"

namespace {

using game::IntroPlayer;

TEST(IntroPlayerTest, PicksTheMovieByScreenSize) {
    struct Case {
        int w, h;
        const char* clip;
    };
    // The larger movie needs a width of at least 1280 and a height of at least 845. The first row
    // sits exactly on both limits, and the last two each miss one of them by a single pixel.
    const Case cases[] = {{1280, 845, "IntroMovie.mp4"},
                          {2560, 1600, "IntroMovie.mp4"},
                          {1280, 844, "IntroMovie_android.mp4"},
                          {1279, 2000, "IntroMovie_android.mp4"}};
    for (const Case& c : cases)
        EXPECT_EQ(IntroPlayer::ClipFor(c.w, c.h), c.clip) << c.w << "x" << c.h;
}

TEST(IntroPlayerTest, RegistersTheSettingsStartsTheServicesAndGoesOnToTheStartScreen) {
    engine::HeadlessHarness harness;
    game::AndroidSettings::Clear();
    engine::SceneManager::Register("StartScreen", [] { engine::GameObject::Create("Start"); });
    engine::SceneManager::Register(
        "IntroTest", [] { engine::GameObject::Create("Intro")->AddComponent<IntroPlayer>(); });
    engine::LogCapture log;
    engine::SceneManager::LoadScene("IntroTest");
    harness.Step(2);
    EXPECT_TRUE(log.Contains("Playing movie. Clipname: IntroMovie_android.mp4")) << "1280 x 800";
    // The count is static and may already hold starts from earlier tests, so only its growth by
    // one is checked.
    const int starts = game::Facade::applicationStarts();
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "IntroTest") << "waits 0.1 s first";
    harness.StepSeconds(IntroPlayer::kStartDelay + 0.05f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "StartScreen");
    EXPECT_EQ(game::Facade::applicationStarts(), starts + 1);

    // A reference, so the size check after the second registration sees the live list and not an
    // old copy.
    const auto& settings = game::AndroidSettings::settingsDictionary();
    ASSERT_EQ(settings.size(), 4u);
    const char* names[] = {"sound_enabled", "save_snapshots_enabled", "parents_enabled",
                           "cross_promotion_enabled"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(settings[i]->Name, names[i]);
        ASSERT_EQ(settings[i]->Type(), game::AndroidSettings::SettingType::Toggle);
        // The downcast is valid only because the type was asserted to be Toggle just above.
        EXPECT_TRUE(
            static_cast<const game::AndroidSettings::ToggleSetting&>(*settings[i]).DefaultValue);
    }
    // A second start (a restart of the first scene) replaces them in place.
    IntroPlayer::RegisterSettings();
    EXPECT_EQ(settings.size(), 4u);
    game::AndroidSettings::Clear();
}

}  // namespace
