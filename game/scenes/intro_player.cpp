/*
 * Runs the opening as one sequence: settings, a short wait, services, movie, then the start
 * screen.
 */
#include "game/scenes/intro_player.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/services/android_settings.h"
#include "game/services/facade.h"

namespace game {

void IntroPlayer::Start() {
    StartSequence(Play(), "intro");
}

// Both limits must hold: 1920x1080 gets IntroMovie.mp4, while 1280x800 fails on height and gets
// the android clip.
std::string IntroPlayer::ClipFor(int screenWidth, int screenHeight) {
    return screenWidth >= 1280 && screenHeight > 844 ? "IntroMovie.mp4" : "IntroMovie_android.mp4";
}

void IntroPlayer::RegisterSettings() {
    for (const char* name : {"sound_enabled", "save_snapshots_enabled", "camera_enabled",
                             "parents_enabled", "cross_promotion_enabled"})
        AndroidSettings::RegisterSetting(
            std::make_shared<AndroidSettings::ToggleSetting>(name, true));
}

// The settings are registered before the first wait, so they are in place when the services start.
// The start screen is requested only after PlayIntroMovie returns.
engine::Sequence IntroPlayer::Play() {
    RegisterSettings();
    const std::string clip = ClipFor(engine::Screen::width(), engine::Screen::height());
    engine::Log::Debug("Playing movie. Clipname: " + clip);
    co_await engine::Seconds(kStartDelay);
    Facade::OnApplicationStart();
    Facade::PlayIntroMovie(clip);
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace game
