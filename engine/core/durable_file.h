#pragma once
// DurableFile: the one way the engine and the game write a file they own on disk. The new
// bytes go to a temporary file beside it (named "<file>.tmp.<process id>.<count>", unique to the
// process and the call), are flushed to the disk, and only then take the file's name with a
// rename, whose folder entry is flushed too. A save that fails half-way, a full disk, a size
// limit or a kill leave no half-written file under the final name.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
public:
    // True when `path` now holds exactly `bytes`. On failure one line, prefixed with `module`
    // ("[prefs]"), names the path and why, and the file is untouched. A folder, a pipe or a
    // device under `path` is refused, never written into or replaced.
    static bool Replace(const std::string& path, std::span<const std::uint8_t> bytes,
                        std::string_view module);
    static bool Replace(const std::string& path, std::string_view text, std::string_view module);
    // Called after each file Replace has written: the browser keeps its files in memory and
    // copies them to lasting storage from here (a saved haircut as well as the preferences).
    static void SetAfterReplace(void (*afterReplace)());

    // Writing a file that must never replace another (a photo). Logs nothing, so that a worker
    // thread may call it: failures come back in `why`.
    enum class Placed : std::uint8_t { Written, NameTaken, Failed };
    // A flushed temporary file beside `path` holding `bytes`; empty (and `why`) on failure,
    // leaving nothing behind.
    static std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes,
                                      std::string& why);
    // Gives the temporary `finalPath`'s name if no file has it yet; the temporary is kept on
    // NameTaken (for another name) and removed on Failed.
    static Placed PlaceNew(const std::string& temporary, const std::string& finalPath,
                           std::string& why);

    // Removes the temporary files a killed or crashed save left in `folder`: only files named
    // as above whose process is gone (or is this one, which has not saved there yet). Call it
    // at start, before this process writes there. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder, std::string_view module);

    // Writes every byte to the open descriptor, through short writes and interrupts; false with
    // errno set (or left 0 when the file takes no more bytes).
    static bool WriteAll(int fd, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
