#pragma once
// Device facts the platform knows beyond the screen: the user's preferred language, whether a
// camera is present, and handing a web address to the system's browser.
#include <string>
#include <string_view>

namespace engine {

class DeviceFacts {
public:
    // The first preferred language code ("fr", "en"), lowercase; empty when unknown.
    static std::string PreferredLanguage();
    // Tests and settings may pin the language ("" = ask the platform).
    static void SetLanguageOverride(std::string language);
    // True when the system has a camera device.
    static bool HasCamera();
    // Asks the system to show the address in its browser, without a shell; false on failure.
    // Callers check the address first (the engine opens whatever it is given).
    static bool OpenUrl(std::string_view url);
};

}  // namespace engine
