/*
 * Finds a font file for the first family that can be served, from the game's data folder or from
 * fontconfig. GameFontFile finishes the shipped fonts for the whole list before it calls
 * SystemFontFile for one name at a time. SystemFontFile builds a private fontconfig configuration,
 * matches against it and tears it down before returning.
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
        // A shipped font of the last family still comes before a system font of the first.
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

// Each call loads the configuration and font list anew, so GameFontFile can pay for that once per
// family it tries. Each return after a successful load must destroy config.
std::string FontLookup::SystemFontFile(const char* family) {
    // A configuration of our own, let go of afterwards: the lookup runs once a run, and nothing
    // of fontconfig stays behind in the game.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        FcConfigDestroy(config);
        return {};
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        FcConfigDestroy(config);
        return {};
    }
    std::string file;
    FcChar8* matchedFamily = nullptr;
    FcChar8* matchedFile = nullptr;
    // fontconfig answers with a substitute when it lacks the family, so the path is kept only if
    // the match's first family name equals the request, ignoring case. Asking for a missing "Foo"
    // gives "".
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0)
        file = reinterpret_cast<const char*>(matchedFile);
    FcPatternDestroy(match);
    FcConfigDestroy(config);  // last: the match may point into the config's font caches
    return file;
}

}  // namespace engine
