/*
 * Answers questions about the device and carries out the requests to open screens and pages.
 * Settings and the in-game parents page are drawn by the game itself; the other addresses all run
 * through OpenExternal, the one place where an address is checked and handed over. The device
 * answers are static and need no controller, with the install id and the screen figures read
 * afresh on each call.
 */
#include "game/services/native.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "game/services/controller.h"
#include "game/services/install_id.h"
#include "game/services/parents_page.h"
#include "game/services/settings_screen.h"
#include "game/services/url_check.h"

#ifndef TRESS_ENGINE_VERSION
// Used only when the build does not define the version itself.
#define TRESS_ENGINE_VERSION "0.1.0"
#endif

namespace game {

std::string Native::Language() {
    return engine::DeviceFacts::PreferredLanguage();
}

std::string Native::VendorId() {
    return InstallId::Get();
}

std::map<std::string, std::string> Native::PlatformFeatures() {
    // A desktop has no motion sensors, location service or vibration motor to offer a game.
    return {{"Accelerometer", "false"},
            {"Gyroscope", "false"},
            {"Location Service", "false"},
            {"Vibration", "false"},
            {"Has Camera", engine::DeviceFacts::HasCamera() ? "true" : "false"}};
}

float Native::ScreenDensity() {
    return engine::Screen::dpi();
}

std::string Native::ScreenOrientation() {
    // A square screen counts as landscape.
    return engine::Screen::width() >= engine::Screen::height() ? "LandscapeLeft" : "Portrait";
}

int Native::ScreenWidth() {
    return engine::Screen::width();
}

int Native::ScreenHeight() {
    return engine::Screen::height();
}

void Native::ShowSettings(const std::string& settingsString) {
    SettingsScreen::Open(settingsString);
}

void Native::OpenParentsWebView(const std::string& url, bool) {
    // Matched before the web check, so the in-game address opens the game's own page and never
    // reaches the browser.
    if (url == kInGameParentsPage) {
        ParentsPage::Open();
        return;
    }
    OpenExternal(url);
}

void Native::OpenWebView(const std::string& url) {
    OpenExternal(url);
}

void Native::OpenNativeWebView(const std::string& url) {
    OpenExternal(url);
}

bool Native::OpenExternal(const std::string& url) {
    // The check comes before both the log and the opener, so a replaced externalOpener also sees
    // only addresses that passed. False means refused or not opened; the page methods above ignore
    // it.
    if (!UrlCheck::IsSafeWebUrl(url)) return false;
    engine::Log::Info("[services] opening a web page for a grown-up");
    return externalOpener ? externalOpener(url) : engine::DeviceFacts::OpenUrl(url);
}

float Native::EngineVersion() {
    return ParseVersionNumber(TRESS_ENGINE_VERSION);
}

float Native::ParseVersionNumber(const std::string& versionText) {
    // The first three characters ("2.0" of "2.0.1") as a number; the separator is always '.'
    // here, so no locale can change the answer.
    const std::string head = versionText.substr(0, 3);
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(head.data(), head.data() + head.size(), value);
    // The whole head must be used up: "0.1.0" gives "0.1" and 0.1, while "1a3" stops after the 1
    // and gives -1, as does an empty text.
    if (ec != std::errc() || ptr != head.data() + head.size()) {
        engine::Log::Debug("[services] engine version not a number: " + versionText);
        return -1.0f;
    }
    return value;
}

}  // namespace game
