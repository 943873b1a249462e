/*
 * Locates the game's data folder and remembers the answer. Folder returns the override if one is
 * set, else the cached result, else it walks the list from Candidates and keeps the first entry
 * that is a directory. SetFolder changes the override and drops the cache, so the next Folder call
 * without an override searches again.
 */
#include "engine/platform/installed_data.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string gOverride;
std::string gFound;
// Set by a failed search too, so neither the search nor its error line repeats.
bool gLookedUp = false;

std::string ExecutableFolder() {
    // SDL asks the platform (/proc/self/exe on Linux), so a moved tree still finds its data.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder = base;
    SDL_free(base);
    return folder;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

std::vector<std::string> InstalledData::Candidates() {
    std::vector<std::string> candidates;
    if (const std::string exe = ExecutableFolder(); !exe.empty()) {
        const std::filesystem::path dir(exe);
        // An executable in /opt/game/bin/ gives /opt/game/share/tress here and
        // /opt/game/bin/share/tress below.
        candidates.push_back((dir / ".." / "share" / "tress").lexically_normal().string());
        candidates.push_back((dir / "share" / "tress").lexically_normal().string());
    }
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs = env && *env ? env : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        // Empty entries are dropped as well: "/a::b:/c" yields /a/tress and /c/tress.
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        // Relative entries are not allowed there: they would depend on the working folder.
        if (!dir.empty() && dir.front() == '/')
            candidates.push_back((std::filesystem::path(dir) / "tress").string());
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return candidates;
}

// The reference is to a static string, so a later SetFolder changes what an earlier caller still
// holds.
const std::string& InstalledData::Folder() {
    if (!gOverride.empty()) return gOverride;
    if (gLookedUp) return gFound;
    gLookedUp = true;
    const auto candidates = Candidates();
    for (const auto& candidate : candidates) {
        if (IsFolder(candidate)) {
            gFound = candidate;
            Log::Info("[platform] game data from " + gFound);
            return gFound;
        }
    }
    std::string looked;
    for (const auto& candidate : candidates)
        looked += (looked.empty() ? "" : ", ") + candidate;
    Log::Error("[platform] the game's data folder is missing (looked in " + looked + ")");
    return gFound;
}

// The folder is not checked for existence, here or in Folder.
void InstalledData::SetFolder(std::string folder) {
    gOverride = std::move(folder);
    gFound.clear();
    gLookedUp = false;
}

}  // namespace engine
