/*
 * Turns PNG or JPEG bytes, or a file holding them, into a Picture with its bottom row first.
 * Decode chooses the decoder from the leading bytes; the decoder fills an Rgba buffer, which
 * Finish shrinks to the output limit and flips. Both libraries report fatal errors by a long jump,
 * so the state a jump must not lose sits in a heap-allocated job, and the function that owns the
 * job destroys the library's objects on success and failure alike. Failures come back as text in
 * the result's error.
 */
#include "engine/resources/picture_reader.h"

// clang-format off: libjpeg needs <cstdio> first
#include <jpeglib.h>
#include <cstdio>
// clang-format on
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxJpegScans = 200;  // progressive files with more are a decoding-time attack
// In bytes: 384 << 20 is 402,653,184. It governs libjpeg's own working memory, not the output
// buffer allocated in DecodeJpegInto.
constexpr long kJpegMemoryLimit = 384L << 20;

// A decoded picture, top row first, four bytes a pixel, before scaling.
struct Rgba {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[]> bytes;  // left uninitialised: the decoder fills every row
};

std::string SizeText(long long w, long long h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Averages factor x factor blocks and turns the rows so the bottom one comes first.
Picture Finish(const Rgba& in, int maxOutputSide) {
    const int longest = std::max(in.width, in.height);
    // Rounded up, so the longest side ends within the limit: 5000 with a limit of 2048 gives 7047
    // / 2048 = 3, and 5000 / 3 = 1666. Rounding down would give 2 and a side of 2500.
    const int factor = longest > maxOutputSide ? (longest + maxOutputSide - 1) / maxOutputSide : 1;
    Picture out;
    // The division drops a remainder narrower than one block, here the last 2 of 5000 columns. A
    // side shorter than the factor would become 0, so it is held at 1.
    out.width = std::max(1, in.width / factor);
    out.height = std::max(1, in.height / factor);
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    const std::size_t stride = std::size_t(in.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        Color32* row = &out.pixels[std::size_t(out.height - 1 - y) * std::size_t(out.width)];
        for (int x = 0; x < out.width; ++x) {
            // Unsigned 32-bit sums hold 255 x factor x factor for factors up to 4104.
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            // The bounds on the input matter when a side is shorter than the factor: a picture 2
            // rows high with factor 3 averages 2 rows. count holds the pixels really read and is
            // at least 1, so the divisions below are defined.
            for (int dy = 0; dy < factor && y * factor + dy < in.height; ++dy) {
                const std::uint8_t* p =
                    &in.bytes[std::size_t(y * factor + dy) * stride + std::size_t(x * factor) * 4];
                for (int dx = 0; dx < factor && x * factor + dx < in.width; ++dx, p += 4, ++count)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
            }
            row[x] = Color32(std::uint8_t(sum[0] / count), std::uint8_t(sum[1] / count),
                             std::uint8_t(sum[2] / count), std::uint8_t(sum[3] / count));
        }
    }
    return out;
}

// --- PNG -----------------------------------------------------------------------------------

struct PngJob {
    std::span<const std::uint8_t> bytes;
    // Bytes already handed to libpng; never more than bytes.size().
    std::size_t position = 0;
    const PictureLimits* limits = nullptr;
    Rgba image;
    // Kept in the job rather than in a local of DecodePngInto, since a long jump would skip the
    // local's destructor.
    std::unique_ptr<png_bytep[]> rows;
    char error[160] = {};
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    // Written as a subtraction because position + count could wrap, while position never passes
    // the size. png_error does not return, so the copy runs only when enough bytes remain.
    if (count > job->bytes.size() - job->position) png_error(png, "the file ends early");
    std::memcpy(out, job->bytes.data() + job->position, count);
    job->position += count;
}

// libpng requires that this handler never returns. The message is copied into the job first, cut
// to 159 characters if longer, and the jump then lands at the setjmp in DecodePngInto.
void PngError(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job->error, sizeof job->error, "%s", message ? message : "damaged");
    png_longjmp(png, 1);
}

// Warnings are dropped, so a PNG with a flaw libpng can pass over still decodes. DecodeJpegInto is
// stricter and refuses damaged data.
void PngWarning(png_structp, png_const_charp) {}

// Everything that can jump back lives in the job, so nothing is left indeterminate.
bool DecodePngInto(PngJob& job, png_structp png, png_infop info) {
    // Returns a second time, non-zero, when PngError jumps; job.error already holds the message by
    // then.
    if (setjmp(png_jmpbuf(png))) return false;
    const int maxSide = job.limits->maxSide;
    // Limits on the extra chunks a file may carry: 256 cached ones, and 8 << 20 = 8,388,608 bytes
    // of memory for a chunk. They must be set before png_read_info, which already reads chunks.
    png_set_chunk_cache_max(png, 256);
    png_set_chunk_malloc_max(png, png_alloc_size_t(8) << 20);
    png_set_read_fn(png, &job, PngRead);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Checked from the header alone, before memory for the pixels is allocated. A side equal to
    // maxSide is accepted.
    if (w == 0 || h == 0 || w > png_uint_32(maxSide) || h > png_uint_32(maxSide)) {
        std::snprintf(job.error, sizeof job.error, "%s is larger than %s", SizeText(w, h).c_str(),
                      SizeText(maxSide, maxSide).c_str());
        return false;
    }
    // Together these turn the PNG colour types into 8-bit RGBA: palettes, low-bit greys and
    // transparency entries are expanded, 16-bit samples keep their high byte, grey is repeated
    // into three channels, and alpha 255 is added where there is none. A white 1-bit pixel becomes
    // 255, 255, 255, 255. They must precede png_read_update_info, which works out the new row
    // size.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are w * 4 bytes apart, so a longer row would write past its place.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) {
        std::snprintf(job.error, sizeof job.error, "unexpected pixel layout");
        return false;
    }
    job.image.width = int(w);
    job.image.height = int(h);
    // The casts come first so that the product is formed in size_t, not in 32 bits.
    job.image.bytes.reset(new std::uint8_t[std::size_t(w) * std::size_t(h) * 4]);
    job.rows.reset(new png_bytep[h]);
    for (png_uint_32 y = 0; y < h; ++y)
        job.rows[y] = job.image.bytes.get() + std::size_t(y) * std::size_t(w) * 4;
    // Takes the whole row table because an interlaced picture is filled in several passes over the
    // same rows.
    png_read_image(png, job.rows.get());
    // Reads on to the closing chunk, so a file cut off after its pixels is refused as well.
    png_read_end(png, nullptr);
    return true;
}

PictureResult DecodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    PictureResult result;
    // libpng keeps this address as its error and read pointer, so the job must stay in place until
    // the read struct is destroyed.
    auto job = std::make_unique<PngJob>();
    job->bytes = bytes;
    job->limits = &limits;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        result.error = "not a readable PNG (out of memory)";
        return result;
    }
    const bool ok = DecodePngInto(*job, png, info);
    // The setjmp frame ended when DecodePngInto returned, so no libpng call that can raise an
    // error may come after it.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        result.error = std::string("not a readable PNG: ") + job->error;
        return result;
    }
    result.picture = Finish(job->image, limits.maxOutputSide);
    return result;
}

// --- JPEG ----------------------------------------------------------------------------------

struct JpegError {
    jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    // Raised by JpegMessage and tested once decoding has finished.
    int warnings = 0;
    char message[JMSG_LENGTH_MAX] = {};
};

// Replaces libjpeg's default handler, which would end the process. The text is formatted before
// the jump, while cinfo still describes the error.
void JpegExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void JpegMessage(j_common_ptr cinfo, int level) {
    // Level -1 is a warning about damaged data (a file that ends early, bad Huffman codes).
    if (level < 0) ++reinterpret_cast<JpegError*>(cinfo->err)->warnings;
}

// libjpeg calls this during decoding, also while jpeg_start_decompress works through the scans of
// a progressive file. Scan 201 is the first to be refused.
void JpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<JpegError*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(err->jump, 1);
    }
}

// cinfo points into error and progress of the same job, so a job must not be copied or moved once
// DecodeJpeg has set it up.
struct JpegJob {
    std::span<const std::uint8_t> bytes;
    const PictureLimits* limits = nullptr;
    jpeg_decompress_struct cinfo{};
    JpegError error;
    jpeg_progress_mgr progress{};
    Rgba image;
    // Set by the checks in DecodeJpegInto; when empty, DecodeJpeg reports the library's message
    // instead.
    char reason[160] = {};
};

bool DecodeJpegInto(JpegJob& job) {
    // Both JpegExit and JpegProgress jump back to here.
    if (setjmp(job.error.jump)) return false;
    // libjpeg reads straight from the caller's bytes, so they must stay alive until decoding ends.
    jpeg_mem_src(&job.cinfo, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
    jpeg_read_header(&job.cinfo, TRUE);
    const int maxSide = job.limits->maxSide;
    const long long w = job.cinfo.image_width, h = job.cinfo.image_height;
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        std::snprintf(job.reason, sizeof job.reason, "%s is larger than %s", SizeText(w, h).c_str(),
                      SizeText(maxSide, maxSide).c_str());
        return false;
    }
    // Large photos decode at 1/2, 1/4 or 1/8 of their size straight away.
    job.cinfo.scale_num = 1;
    job.cinfo.scale_denom = 1;
    // With 6000x4000 and an output limit of 2048, 6000 and 3000 are too large and 1500 fits, so
    // the denominator stops at 4 and the picture decodes at 1500x1000. If 1/8 is still too large,
    // Finish averages the rest away.
    while (job.cinfo.scale_denom < 8 &&
           std::max(w, h) / job.cinfo.scale_denom > job.limits->maxOutputSide)
        job.cinfo.scale_denom *= 2;
    // A libjpeg-turbo format that gives four bytes a pixel with alpha 255. CMYK pictures cannot be
    // converted to it and end in JpegExit.
    job.cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&job.cinfo);
    // Known only after jpeg_start_decompress and already scaled down, so the buffer is sized from
    // these and not from w and h.
    const JDIMENSION ow = job.cinfo.output_width, oh = job.cinfo.output_height;
    if (job.cinfo.output_components != 4 || ow == 0 || oh == 0) {
        std::snprintf(job.reason, sizeof job.reason, "unexpected pixel layout");
        return false;
    }
    job.image.width = int(ow);
    job.image.height = int(oh);
    job.image.bytes.reset(new std::uint8_t[std::size_t(ow) * std::size_t(oh) * 4]);
    // jpeg_read_scanlines advances output_scanline itself. When the bytes run out, the memory
    // source supplies an end marker and a warning, so the loop still finishes and the check below
    // refuses the picture.
    while (job.cinfo.output_scanline < oh) {
        JSAMPROW row = job.image.bytes.get() + std::size_t(job.cinfo.output_scanline) * ow * 4;
        jpeg_read_scanlines(&job.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job.cinfo);
    // Tested after jpeg_finish_decompress so that warnings from the end of the file count too. A
    // single one is enough to refuse the picture.
    if (job.error.warnings > 0) {
        std::snprintf(job.reason, sizeof job.reason, "damaged data");
        return false;
    }
    return true;
}

PictureResult DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    PictureResult result;
    auto job = std::make_unique<JpegJob>();
    job->bytes = bytes;
    job->limits = &limits;
    // The order matters: jpeg_std_error fills in every handler, so the replacements follow it, and
    // jpeg_create_decompress clears the struct except for err, so the memory limit and the
    // progress hook are set after it.
    job->cinfo.err = jpeg_std_error(&job->error.manager);
    job->error.manager.error_exit = JpegExit;
    job->error.manager.emit_message = JpegMessage;
    jpeg_create_decompress(&job->cinfo);
    job->cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
    job->progress.progress_monitor = JpegProgress;
    job->cinfo.progress = &job->progress;
    const bool ok = DecodeJpegInto(*job);
    jpeg_destroy_decompress(&job->cinfo);
    if (!ok) {
        result.error = std::string("not a readable JPEG: ") +
                       (job->reason[0] ? job->reason : job->error.message);
        return result;
    }
    result.picture = Finish(job->image, limits.maxOutputSide);
    return result;
}

}  // namespace

PictureResult PictureReader::Decode(std::span<const std::uint8_t> bytes,
                                    const PictureLimits& limits) {
    // The length is tested before the bytes are looked at, so empty or very short input falls
    // through to the error at the end. The file's name plays no part.
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return DecodePng(bytes, limits);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return DecodeJpeg(bytes, limits);
    PictureResult result;
    result.error = "neither a PNG nor a JPEG picture";
    return result;
}

PictureResult PictureReader::ReadFile(const std::string& path, const PictureLimits& limits) {
    PictureResult result;
    // Non-blocking, so that a named pipe cannot hold the game; checked on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = std::string("cannot open: ") + std::strerror(errno);
        return result;
    }
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = "not a regular file";
    } else if (std::uint64_t(st.st_size) > limits.maxFileBytes) {
        result.error = "larger than " + std::to_string(limits.maxFileBytes >> 20) + " MB";
    } else {
        // Read at most one byte past the limit, in case the file grows meanwhile.
        bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A signal may interrupt the read before any data arrives; it is then repeated. Short
            // reads simply continue at got.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += std::size_t(n);
        }
        bytes.resize(got);
        // For a file exactly at the limit the buffer has one spare byte; if growth fills it, got
        // passes the limit and the file is refused.
        if (got > limits.maxFileBytes)
            result.error = "larger than " + std::to_string(limits.maxFileBytes >> 20) + " MB";
        else if (got == 0)
            result.error = "empty file";
    }
    ::close(fd);
    // An empty error text means success so far. The descriptor is already closed on this path and
    // on the failing ones above.
    if (!result.error.empty()) return result;
    return Decode(bytes, limits);
}

}  // namespace engine
