#pragma once
// The persistent data folder: where preferences and saved files live. Chosen, first match wins:
// SetPath (the --data-dir option), the TRESS_DATA_DIR environment variable, $XDG_DATA_HOME/tress,
// ~/.local/share/tress.
#include <string>

namespace engine {

class PersistentData {
public:
    static const std::string& Path();  // created on first use
    static void SetPath(std::string path);
    static void ClearOverride();  // tests: back to the environment's choice
};

}  // namespace engine
