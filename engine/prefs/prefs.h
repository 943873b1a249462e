#pragma once
// Preferences: integer values by key, kept in "prefs.json" in the persistent data folder.
// Read on first use; a missing file gives defaults, an empty or broken one gives defaults with
// one log line and is kept aside as "prefs.json.damaged" by the next Save. A file that is there
// but cannot be read (permissions) gives defaults too and is never saved over. Keys that are not
// integers are kept as they were while they stay shallow and small; a file with larger ones keeps
// its settings and is kept aside the same way. Save writes only when something changed, compactly
// and never more than the reader takes, to a temporary file of its own that is flushed to disk
// and renamed over the old one (the folder flushed after), so an interrupted save or a full disk
// leaves the previous values readable; temporaries a killed run left are removed at the first
// read.
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();  // false (and a log line) when the file could not be written
    // Called after each successful Save: a platform whose files live in memory (the browser's)
    // copies them to lasting storage here. Null = nothing to do.
    static void SetAfterSave(void (*afterSave)());

    static std::string FilePath();
    // Forgets what was read, so the next use reads the file again (a restart, for tests).
    static void Reload();
};

}  // namespace engine
