#pragma once
// PicturesFolder: where photos the player keeps are written on desktop. Chosen, first match
// wins: SetPath (the --pictures-dir option), XDG_PICTURES_DIR from the environment, the same
// key in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), ~/Pictures.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PicturesFolder {
public:
    // The folder; empty when no home folder is known either.
    static std::string Path();
    static void SetPath(std::string path);
    static void ClearOverride();  // tests: back to the environment's choice
    // XDG_PICTURES_DIR of a user-dirs.dirs text, "$HOME" expanded; none when absent or relative.
    static std::optional<std::string> FromUserDirs(std::string_view text, const std::string& home);
};

}  // namespace engine
