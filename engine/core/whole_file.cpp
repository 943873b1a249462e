/*
 * Reads a regular file into memory and reports how that went as a status with a reason. Both
 * public Read overloads lead to ReadRegular, which opens the file, checks its kind and size on the
 * open descriptor, then reads to the end. The outer Read alone decides whether a failure is
 * logged, so the helpers just return it.
 */
#include "engine/core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

FileRead Failed(FileRead::Status status, std::string why) {
    FileRead r;
    r.status = status;
    r.why = std::move(why);
    return r;
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

FileRead ReadRegular(const std::string& path, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO someone put in place must not hang the game; it is refused below.
    Descriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.fd < 0) {
        // Saved at once, since a later library call may change errno.
        const int e = errno;
        return Failed(
            e == ENOENT || e == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable,
            std::strerror(e));
    }
    struct stat st {};
    // fstat asks about the descriptor already open, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(d.fd, &st) != 0) return Failed(FileRead::Status::Unreadable, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return Failed(FileRead::Status::NotAFile, "it is a folder");
    if (!S_ISREG(st.st_mode)) return Failed(FileRead::Status::NotAFile, "it is not a regular file");
    if (std::uint64_t(st.st_size) > limit)
        return Failed(FileRead::Status::TooLarge,
                      std::to_string(st.st_size) + " bytes, more than " + std::to_string(limit));
    FileRead r;
    r.bytes.resize(std::size_t(st.st_size));
    std::size_t got = 0;
    for (;;) {
        // A full buffer does not prove the end of the file; a read of 0 does. A 100-byte file
        // fills its buffer, grows it to 4196, reads 0 and is trimmed back to 100.
        if (got == r.bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (r.bytes.size() >= limit) break;
            r.bytes.resize(std::min(limit, r.bytes.size() + 4096));
        }
        const ssize_t n = ::read(d.fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(FileRead::Status::Unreadable, std::strerror(errno));
        if (n == 0) break;
        got += std::size_t(n);
    }
    r.bytes.resize(got);
    r.status = FileRead::Status::Ok;
    return r;
}

}  // namespace

FileRead WholeFile::Read(const std::string& path, std::string_view module) {
    return Read(path, module, Options{});
}

FileRead WholeFile::Read(const std::string& path, std::string_view module, Options options) {
    FileRead r = path.empty() ? Failed(FileRead::Status::Missing, "no path given")
                              : ReadRegular(path, options.limit);
    if (!r.ok() && !(r.status == FileRead::Status::Missing && options.quietWhenMissing))
        Log::Warning(std::string(module) + " cannot read '" + path + "': " + r.why);
    return r;
}

}  // namespace engine
