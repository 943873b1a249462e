#pragma once
// A headless world with the services layer's content (pictures, the localisation text, the
// product entry), the four switches registered, a private preferences folder, and web pages
// caught instead of opened. Helpers put fingers on the gate as a child or a grown-up would.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/services/register_services.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/platform/device_facts.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/headless_harness.h"
#include "game/services/android_settings.h"
#include "game/services/device_info.h"
#include "game/services/native.h"
#include "game/services/parental_gate/parental_lock.h"
#include "game/services/platform_settings_multiplexer.h"
#include "tests/support/temp_path.h"

namespace game::testing {

inline void RegisterTheFourSwitches() {
    AndroidSettings::Clear();
    for (const char* name :
         {"sound_enabled", "save_snapshots_enabled", "parents_enabled", "cross_promotion_enabled"})
        AndroidSettings::RegisterSetting(
            std::make_shared<AndroidSettings::ToggleSetting>(name, true));
}

struct ServicesWorld {
    engine::HeadlessHarness harness;
    std::filesystem::path dir;
    std::vector<std::string> opened;  // web addresses handed to the system

    ServicesWorld() {
        dir = tress_test::UniqueTempPath("tress-services");
        engine::PersistentData::SetPath(dir.string());
        engine::Prefs::Reload();
        engine::FingerGestures::Reset();
        engine::AudioListener::SetVolume(1.0f);
        engine::DeviceFacts::SetLanguageOverride("en");
        PlatformSettingsMultiplexer::ResetInstance();
        DeviceInfo::Reset();
        content::RegisterServices();
        RegisterTheFourSwitches();
        Native::externalOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        harness.Step();
    }
    ~ServicesWorld() {
        Native::externalOpener = nullptr;
        engine::DeviceFacts::SetLanguageOverride("");
        engine::FingerGestures::Reset();
        engine::Input::Reset();
        engine::AudioListener::SetVolume(1.0f);
        PlatformSettingsMultiplexer::ResetInstance();
        DeviceInfo::Reset();
        engine::Prefs::Reload();
        engine::PersistentData::ClearOverride();
        std::filesystem::remove_all(dir);
    }

    void Tap(engine::Vector2 p) {
        engine::Input::QueueFingerDown(0, p);
        harness.Step();
        engine::Input::QueueFingerUp(0, p);
        harness.Step();
    }
    // Two fingers travel 240 pixels the given way and lift.
    void TwoFingerSwipe(engine::SwipeDirection d) {
        engine::Vector2 step{0, 0};
        if (d == engine::SwipeDirection::Right) step = {40, 0};
        if (d == engine::SwipeDirection::Left) step = {-40, 0};
        if (d == engine::SwipeDirection::Up) step = {0, 40};
        if (d == engine::SwipeDirection::Down) step = {0, -40};
        engine::Vector2 a{500, 400}, b{560, 340};
        engine::Input::QueueFingerDown(0, a);
        engine::Input::QueueFingerDown(1, b);
        harness.Step();
        for (int i = 0; i < 6; ++i) {
            a += step;
            b += step;
            engine::Input::QueueFingerMove(0, a);
            engine::Input::QueueFingerMove(1, b);
            harness.Step();
        }
        engine::Input::QueueFingerUp(0, a);
        engine::Input::QueueFingerUp(1, b);
        harness.Step();
    }
    // Swipes the way the open gate asks (or, with wrong, the opposite way) and waits for it to go.
    void AnswerGate(bool right = true) {
        ParentalLock* lock = ParentalLock::Current();
        ASSERT_NE(lock, nullptr) << "no gate open";
        engine::SwipeDirection d = lock->direction();
        if (!right)
            d = d == engine::SwipeDirection::Up ? engine::SwipeDirection::Down
                                                : engine::SwipeDirection::Up;
        TwoFingerSwipe(d);
        harness.StepSeconds(0.5f);
    }
};

}  // namespace game::testing
