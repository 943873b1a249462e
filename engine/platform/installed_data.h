#pragma once
// The game's read-only data installed beside it (share/tress: haircut files, localisation text,
// the game font). Found, first match wins: SetFolder (tests), <exe>/../share/tress (an install
// tree, wherever it was moved), <exe>/share/tress (the build tree), then tress/ under each folder
// of $XDG_DATA_DIRS (default /usr/local/share:/usr/share). Never a path fixed at build time.
#include <string>
#include <vector>

namespace engine {

class InstalledData {
public:
    // The data folder, or "" when none was found (logged once).
    static const std::string& Folder();
    // Every place looked at, in order, for the log line and for tests.
    static std::vector<std::string> Candidates();
    static void SetFolder(std::string folder);  // tests; "" = look again
};

}  // namespace engine
