/*
 * Chooses the data folder and caches the answer: the first Path call works it out and creates it,
 * and later calls return the same string until SetPath or ClearOverride empties the cache.
 */
#include "engine/prefs/persistent_data.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
std::string gOverride;
std::string gResolved;

std::string Choose() {
    if (!gOverride.empty()) return gOverride;
    if (const char* env = std::getenv("TRESS_DATA_DIR"); env && *env) return env;
    // An empty variable counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tress";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tress";
    return "./tress-data";
}
}  // namespace

const std::string& PersistentData::Path() {
    if (gResolved.empty()) {
        gResolved = Choose();
        std::error_code ec;
        std::filesystem::create_directories(gResolved, ec);
        // A failure is only logged: the path stays cached, so creation is not retried.
        if (ec) Log::Error("[prefs] cannot create data folder " + gResolved + ": " + ec.message());
    }
    return gResolved;
}

void PersistentData::SetPath(std::string path) {
    gOverride = std::move(path);
    gResolved.clear();
}

void PersistentData::ClearOverride() {
    gOverride.clear();
    gResolved.clear();
}

}  // namespace engine
