#include "engine/core/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace {

// Two games on one folder, or two saves in one game, never share a temporary file.
std::string TempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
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

// The rename only lasts once the folder's entry is on the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void (*gAfterReplace)() = nullptr;

}  // namespace

void DurableFile::SetAfterReplace(void (*afterReplace)()) {
    gAfterReplace = afterReplace;
}

bool DurableFile::Replace(const std::string& path, std::span<const std::uint8_t> bytes,
                          std::string_view module) {
    const std::string prefix = std::string(module) + " ";
    const std::string temp = TempPath(path);
    errno = 0;
    if (!WriteFlushed(temp, bytes)) {
        Log::Error(prefix + "cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error(prefix + "cannot replace " + path + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path());
    if (gAfterReplace) gAfterReplace();
    return true;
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

bool DurableFile::Replace(const std::string& path, std::string_view text, std::string_view module) {
    return Replace(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, module);
}

}  // namespace engine
