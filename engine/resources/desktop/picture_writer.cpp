/*
 * Turns bottom-up RGBA pixels into PNG bytes in memory, then stores such bytes in a new file under
 * the first name not yet taken. The two steps share no state: the caller carries the bytes across,
 * and a failed encoding arrives as empty bytes, which the writing step refuses. libpng reports
 * errors by a long jump, which EncodeInto turns into a plain false.
 */
#include "engine/resources/picture_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/durable_file.h"

namespace engine {

namespace {

constexpr int kMaxNameTries = 1000;

struct PngOutput {
    std::vector<std::uint8_t> bytes;
    // Points into the caller's pixels, which must stay in place until the encoding is done.
    std::unique_ptr<png_const_bytep[]> rows;
};

void PngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + count);
}

void PngFlush(png_structp) {}

// libpng does not allow its error handler to return, so this jumps back to the setjmp in
// EncodeInto.
void PngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The jump skips destructors, so this function keeps no local that owns memory; buffers and libpng
// structs belong to its caller.
bool EncodeInto(PngOutput& out, png_structp png, png_infop info, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    // A photo is kept once; a quick deflate keeps the shot short and the file still small.
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(out.rows.get()));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> PictureWriter::EncodePng(int width, int height,
                                                   std::span<const Color32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return {};
    auto out = std::make_unique<PngOutput>();
    // Half the raw size as a first guess: 100 x 50 pixels are 20000 bytes raw and reserve 10000.
    // The vector grows if that is too little.
    out->bytes.reserve(std::size_t(width) * std::size_t(height) * 2);
    // With height 3, file rows 0, 1 and 2 point at pixel rows 2, 1 and 0, so the flip copies no
    // pixels.
    out->rows.reset(new png_const_bytep[std::size_t(height)]);
    // Files store the top row first; ours is at the end of the pixels.
    for (int y = 0; y < height; ++y)
        out->rows[std::size_t(y)] = reinterpret_cast<png_const_bytep>(
            &pixels[std::size_t(height - 1 - y) * std::size_t(width)]);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(png ? &png : nullptr, nullptr);
        return {};
    }
    const bool ok = EncodeInto(*out, png, info, width, height);
    // Reached after failure too, since EncodeInto returns normally even after a jump.
    png_destroy_write_struct(&png, &info);
    if (!ok) return {};
    return std::move(out->bytes);
}

PictureWriteResult PictureWriter::WriteNewFile(const std::string& folder,
                                               const std::string& baseName,
                                               std::span<const std::uint8_t> bytes) {
    PictureWriteResult result;
    if (bytes.empty()) {
        result.error = "nothing to write";
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.error = "cannot create " + folder + ": " + ec.message();
        return result;
    }
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string name = n == 1 ? baseName : baseName + " (" + std::to_string(n) + ")";
        const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
        // O_EXCL: an existing photo of the same second is never replaced.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name moves on to the next number; any other error ends the search.
            if (errno == EEXIST) continue;
            result.error = "cannot create " + path + ": " + std::strerror(errno);
            return result;
        }
        const bool written = DurableFile::WriteAll(fd, bytes);
        // Saved at once, because close and unlink may change errno.
        const int writeErrno = errno;
        // Some file systems report a failed write only at close, so its result counts too.
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(path.c_str());
            result.error =
                "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
            return result;
        }
        result.path = path;
        return result;
    }
    result.error = "no free file name for " + baseName + " in " + folder;
    return result;
}

}  // namespace engine
