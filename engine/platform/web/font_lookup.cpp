// The browser build's FontLookup: only the fonts packaged with the page (there is no fontconfig).
#include <filesystem>
#include <system_error>

#include "engine/platform/font_lookup.h"
#include "engine/platform/installed_data.h"

namespace engine {

std::string FontLookup::GameFontFile(std::initializer_list<const char*> families) {
    for (const char* family : families) {
        const auto shipped = std::filesystem::path(InstalledData::Folder()) / "fonts" /
                             (std::string(family) + "-Regular.ttf");
        std::error_code ec;
        if (std::filesystem::is_regular_file(shipped, ec)) return shipped.string();
    }
    return {};
}

std::string FontLookup::SystemFontFile(const char*) {
    return {};
}

}  // namespace engine
