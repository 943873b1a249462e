#include "engine/core/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTempMark = ".tmp.";

// Two games on one folder, or two saves in one game, never share a temporary file.
std::string TempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempMark) + std::to_string(::getpid()) + "." +
           std::to_string(counter++);
}

// Writes the bytes to a new file and flushes them to the disk; false with errno set.
bool WriteFlushed(const std::string& temp, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = DurableFile::WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok && errno == 0) errno = ENOSPC;  // a write of 0 bytes sets nothing
    const int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        errno = err;
    }
    return ok;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The rename only lasts once the folder's entry is on the disk too.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Why `path` must not be written ("" when it may): only a regular file, or none, is ours to
// replace. A pipe would hold the game, a device swallow the bytes, a folder is never a file.
std::string NotOurs(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};  // nothing there (yet)
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    return {};
}

// "<name>.tmp.<pid>.<count>": the process id, or 0 when `name` is not one of ours.
long TemporaryOwner(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return 0;
    const std::size_t mark = name.rfind(kTempMark, dot);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view pid =
        name.substr(mark + kTempMark.size(), dot - mark - kTempMark.size());
    const std::string_view count = name.substr(dot + 1);
    auto digits = [](std::string_view s) {
        if (s.empty() || s.size() > 10) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!digits(pid) || !digits(count) || mark + kTempMark.size() == dot) return 0;
    return std::stol(std::string(pid));
}

bool ProcessIsGone(long pid) {
    if (pid == long(::getpid())) return true;  // this one has not saved there yet
#if defined(__EMSCRIPTEN__)
    return true;  // the page is the only process that writes its files
#else
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#endif
}

void (*gAfterReplace)() = nullptr;

}  // namespace

void DurableFile::SetAfterReplace(void (*afterReplace)()) {
    gAfterReplace = afterReplace;
}

bool DurableFile::Replace(const std::string& path, std::span<const std::uint8_t> bytes,
                          std::string_view module) {
    const std::string prefix = std::string(module) + " ";
    if (const std::string why = NotOurs(path); !why.empty()) {
        Log::Error(prefix + "cannot write " + path + ": " + why);
        return false;
    }
    std::string why;
    const std::string temp = WriteTemporary(path, bytes, why);
    if (temp.empty()) {
        Log::Error(prefix + "cannot write " + path + ": " + why);
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error(prefix + "cannot replace " + path + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    if (gAfterReplace) gAfterReplace();
    return true;
}

bool DurableFile::Replace(const std::string& path, std::string_view text, std::string_view module) {
    return Replace(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, module);
}

std::string DurableFile::WriteTemporary(const std::string& path,
                                        std::span<const std::uint8_t> bytes, std::string& why) {
    const std::string temp = TempPath(path);
    errno = 0;
    if (!WriteFlushed(temp, bytes)) {
        why = std::string(std::strerror(errno)) + " (writing " + temp + ")";
        return {};
    }
    return temp;
}

DurableFile::Placed DurableFile::PlaceNew(const std::string& temporary,
                                          const std::string& finalPath, std::string& why) {
    auto failed = [&](int err) {
        why = "cannot name " + finalPath + ": " + std::strerror(err);
        std::remove(temporary.c_str());
        return Placed::Failed;
    };
    auto placed = [&] {
        SyncFolder(FolderOf(finalPath));
        return Placed::Written;
    };
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(RENAME_NOREPLACE)
    // One step that fails when the name is taken, on the file systems that have it.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, finalPath.c_str(), RENAME_NOREPLACE) ==
        0)
        return placed();
    if (errno == EEXIST) return Placed::NameTaken;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return failed(errno);
#endif
    // Elsewhere a hard link takes the name only if it is free; the temporary name then goes.
    if (::link(temporary.c_str(), finalPath.c_str()) != 0) {
        if (errno == EEXIST) return Placed::NameTaken;
        return failed(errno);
    }
    ::unlink(temporary.c_str());
    return placed();
}

int DurableFile::RemoveStaleTemporaries(const std::string& folder, std::string_view module) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;  // no folder yet, nothing left behind
    int removed = 0;
    std::uintmax_t bytes = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const long pid = TemporaryOwner(name);
        if (pid <= 0 || !ProcessIsGone(pid)) continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            bytes += std::uintmax_t(st.st_size);
        }
    }
    ::closedir(dir);
    if (removed > 0)
        Log::Info(std::string(module) + " removed " + std::to_string(removed) +
                  " unfinished save(s) of an earlier run (" + std::to_string(bytes) +
                  " bytes) from " + folder);
    return removed;
}

bool DurableFile::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace engine
