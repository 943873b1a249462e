#pragma once
// WholeFile: the one way the engine and the game read a file from disk. Only regular files are
// read (a folder, a device or a pipe is refused), up to a size limit, in binary. Every failure
// but a missing file the caller expects logs one line naming the path and why; what to do next
// is the caller's choice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileRead {
    enum class Status : std::uint8_t { Ok, Missing, NotAFile, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes;  // the file, when status is Ok
    std::string why;                  // what went wrong, for the caller's own messages
    bool ok() const { return status == Status::Ok; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

class WholeFile {
public:
    static constexpr std::size_t kDefaultLimit = std::size_t(64) << 20;  // bytes

    struct Options {
        std::size_t limit = kDefaultLimit;  // larger files are refused as TooLarge
        bool quietWhenMissing = false;      // a missing file is normal (first run, a search)
    };
    // Reads the file whole; `module` prefixes the log line ("[prefs]").
    static FileRead Read(const std::string& path, std::string_view module);
    static FileRead Read(const std::string& path, std::string_view module, Options options);
};

}  // namespace engine
