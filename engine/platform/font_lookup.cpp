/*
 * Turns a list of family names into the path of one font file. GameFontFile goes through the
 * shipped fonts folder for the whole list, then calls SystemFontFile name by name until one gives
 * a path. SystemFontFile asks fontconfig through its current default configuration, and both
 * report failure as an empty string.
 */
#include "engine/platform/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/installed_data.h"

namespace engine {

std::string FontLookup::GameFontFile(std::initializer_list<const char*> families) {
    if (const std::string& data = InstalledData::Folder(); !data.empty()) {
        // With families {A, B}, a shipped B is chosen before a system copy of A.
        for (const char* family : families) {
            const auto shipped =
                std::filesystem::path(data) / "fonts" / (std::string(family) + "-Regular.ttf");
            std::error_code ec;
            if (std::filesystem::is_regular_file(shipped, ec)) return shipped.string();
        }
    }
    for (const char* family : families)
        if (std::string found = SystemFontFile(family); !found.empty()) return found;
    return {};
}

std::string FontLookup::SystemFontFile(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};
    std::string file;
    FcChar8* matchedFamily = nullptr;
    FcChar8* matchedFile = nullptr;
    // FcFontMatch gives its nearest font even when the family is absent, hence the name check,
    // which ignores case. Both strings belong to match, so the path is copied before match is
    // destroyed.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0)
        file = reinterpret_cast<const char*>(matchedFile);
    FcPatternDestroy(match);
    return file;
}

}  // namespace engine
