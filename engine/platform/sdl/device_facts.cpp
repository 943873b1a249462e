/*
 * Answers questions about the device through SDL, the environment and /dev. The language comes
 * from the override, else SDL's preferred locale, else the locale variables; the last two pass
 * through Normalise, which makes a short lower-case code or "". HasCamera and OpenUrl ask the
 * system anew on each call.
 */
#include "engine/platform/device_facts.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

// Keeps the leading letters. More than three are not taken for a language code, so "french" gives
// "".
std::string Normalise(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;  // "fr_FR.UTF-8" -> "fr"
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out.size() <= 3 ? out : std::string();
}

}  // namespace

std::string DeviceFacts::PreferredLanguage() {
    if (Override()) return *Override();
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language = locales[0].language ? Normalise(locales[0].language) : "";
        SDL_free(locales);
        if (!language.empty()) return language;
    }
    // SDL reads the environment too, but only once initialised; the same rule by hand.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides: LC_ALL=C gives "" even when LANG
        // is fr_FR.
        if (value && *value) {
            std::string language = Normalise(value);
            if (language == "c" || language == "posix") return "";
            return language;
        }
    }
    return "";
}

// The text is later returned as given, without Normalise; an empty one goes back to the device's
// language.
void DeviceFacts::SetLanguageOverride(std::string language) {
    if (language.empty())
        Override().reset();
    else
        Override() = std::move(language);
}

bool DeviceFacts::HasCamera() {
#if defined(__linux__)
    std::error_code error;
    // Looks for names such as video0 without opening the device. If /dev cannot be opened, error
    // takes the failure and the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        if (entry.path().filename().string().rfind("video", 0) == 0) return true;
    }
#endif
    return false;
}

bool DeviceFacts::OpenUrl(std::string_view url) {
    // SDL starts the system's opener directly (no shell reads the address).
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning(std::string("[platform] could not open a web page: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
