/*
 * Works out where the player's pictures go, from the override, the environment, the user-dirs.dirs
 * file and the home folder in turn. Path runs through these sources on each call and caches
 * nothing, so a changed variable or file counts at once. FromUserDirs does the text parsing alone,
 * without touching files or the environment. Whether the chosen folder exists is not checked.
 */
#include "engine/platform/pictures_folder.h"

#include <cstdlib>

#include "engine/core/whole_file.h"

namespace engine {

namespace {

std::string gOverride;

// An unset variable and an empty one look the same to callers, and getenv's null never reaches
// std::string.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::string PicturesFolder::Path() {
    if (!gOverride.empty()) return gOverride;
    const std::string home = Env("HOME");
    // A relative value is passed over, and the search goes on with the file.
    if (std::string fromEnv = Env("XDG_PICTURES_DIR"); !fromEnv.empty() && fromEnv[0] == '/')
        return fromEnv;
    std::string config = Env("XDG_CONFIG_HOME");
    // If neither variable is set, config stays empty and the file is not looked for.
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (!config.empty()) {
        // Through the one file reader: a folder in the file's place must not throw.
        const FileRead file = WholeFile::Read(config + "/user-dirs.dirs", "[platform]",
                                              {.limit = 1 << 20, .quietWhenMissing = true});
        if (auto dir = FromUserDirs(file.text(), home)) return *dir;
    }
    return home.empty() ? std::string() : home + "/Pictures";
}

void PicturesFolder::SetPath(std::string path) {
    gOverride = std::move(path);
}

void PicturesFolder::ClearOverride() {
    gOverride.clear();
}

std::optional<std::string> PicturesFolder::FromUserDirs(std::string_view text,
                                                        const std::string& home) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (line.substr(0, kKey.size()) != kKey) continue;
        std::string_view value = Trim(line.substr(kKey.size()));
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        std::string dir;
        if (value.substr(0, 5) == "$HOME") {
            if (home.empty()) continue;
            // With home "/home/u", "$HOME/Photos" becomes "/home/u/Photos". Without a home the
            // line is skipped, and a folder found on an earlier line stands.
            dir = home + std::string(value.substr(5));
        } else if (!value.empty() && value.front() == '/') {
            dir = std::string(value);
        } else {
            continue;  // relative paths are not allowed in this file
        }
        found = dir;  // the last assignment wins, as in a shell
    }
    return found;
}

}  // namespace engine
