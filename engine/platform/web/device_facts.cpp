// DeviceFacts in the browser: the page's language, no camera, links in a new tab.
#include <emscripten.h>

#include <cctype>
#include <optional>
#include <string>

#include "engine/platform/device_facts.h"

namespace engine {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

}  // namespace

std::string DeviceFacts::PreferredLanguage() {
    if (Override()) return *Override();
    char raw[32] = {};
    EM_ASM(
        {
            var l = (navigator.languages && navigator.languages[0]) || navigator.language || "";
            stringToUTF8(l, $0, $1);
        },
        raw, int(sizeof raw));
    std::string out;
    for (const char* c = raw; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        out += char(std::tolower(static_cast<unsigned char>(*c)));  // "fr-FR" -> "fr"
    return out.size() <= 3 ? out : std::string();
}

void DeviceFacts::SetLanguageOverride(std::string language) {
    if (language.empty())
        Override().reset();
    else
        Override() = std::move(language);
}

bool DeviceFacts::HasCamera() {
    return false;  // the page never asks for the camera
}

bool DeviceFacts::OpenUrl(std::string_view url) {
    // noopener: the new tab gets no handle back to the game's page.
    std::string text(url);
    return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") ? 1 : 0; },
                      text.c_str()) != 0;
}

}  // namespace engine
