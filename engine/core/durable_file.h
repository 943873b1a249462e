#pragma once
// DurableFile: the one way the engine and the game replace a file they own on disk. The new
// bytes go to a temporary file beside it (a name unique to the process and the call), are flushed
// to the disk, and only then take the file's place with a rename, whose folder entry is flushed
// too. A save that fails half-way, a full disk or a power cut leave the old file as it was.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
public:
    // True when `path` now holds exactly `bytes`. On failure one line, prefixed with `module`
    // ("[prefs]"), names the path and why, and the file is untouched.
    static bool Replace(const std::string& path, std::span<const std::uint8_t> bytes,
                        std::string_view module);
    static bool Replace(const std::string& path, std::string_view text, std::string_view module);
    // Called after each file Replace has written: the browser keeps its files in memory and
    // copies them to lasting storage from here (a saved haircut as well as the preferences).
    static void SetAfterReplace(void (*afterReplace)());

    // Writes every byte to the open descriptor, through short writes and interrupts; false with
    // errno set (or left 0 when the file takes no more bytes).
    static bool WriteAll(int fd, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
