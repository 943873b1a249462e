/*
 * Tries each path by really writing to it, since permissions alone do not tell whether a write
 * will succeed. UnwritableFile notes the file's state before the run and WasWritten compares
 * against it afterwards. The two share one pair of variables, so only the file checked last can be
 * asked about.
 */
#include "app/output_paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {
fs::file_time_type gCheckedAt;
bool gMadeEmpty = false;
}  // namespace

std::string UnusableFolder(const std::string& folder) {
    std::error_code ec;
    // create_directories accepts a folder that already exists, so only other kinds of file need
    // refusing here.
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return "it is not a folder";
    fs::create_directories(folder, ec);
    if (ec) return ec.message();
    // Preferences are written to a temporary file and renamed: the folder must take new files.
    const fs::path probe = fs::path(folder) / ".tress-write-check";
    {
        std::ofstream out(probe);
        if (!out) return std::strerror(errno);
    }
    fs::remove(probe, ec);
    return {};
}

std::string NotAFileToWrite(const std::string& path) {
    std::error_code ec;
    // A missing path is neither a folder nor an existing file, so it passes both tests.
    const fs::file_status st = fs::status(path, ec);
    if (fs::is_directory(st)) return "it is a folder";
    if (fs::exists(st) && !fs::is_regular_file(st)) return "it is not a regular file";
    return {};
}

std::string UnwritableFile(const std::string& path) {
    std::error_code ec;
    if (std::string why = NotAFileToWrite(path); !why.empty()) return why;
    // Must be asked before the stream below opens, because opening creates the file.
    const bool existed = fs::exists(path, ec);
    {
        std::ofstream out(path, std::ios::app);  // append: an old picture stays until replaced
        if (!out) return std::strerror(errno);
    }
    gMadeEmpty = !existed;
    gCheckedAt = fs::last_write_time(path, ec);
    return {};
}

bool WasWritten(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    const bool written =
        !ec && size > 0 && (gMadeEmpty || fs::last_write_time(path, ec) > gCheckedAt);
    if (!written && gMadeEmpty) fs::remove(path, ec);
    return written;
}

}  // namespace app
