#pragma once
// PictureWriter: photos the player keeps. Encodes RGBA pixels as PNG (libpng, quick compression)
// and writes them as a new file that never replaces an existing one: whole on the disk before it
// has its name (see DurableFile), so a gallery never shows half a photo. Safe to call from a worker
// thread: it logs nothing and reports failures in its result.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PictureWriteResult {
    std::string path;   // the file written
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

class PictureWriter {
public:
    // PNG bytes of width x height pixels, row 0 at the bottom; empty when they do not fit.
    static std::vector<std::uint8_t> EncodePng(int width, int height,
                                               std::span<const Color32> pixels);
    // Creates folder (and its parents) and writes bytes to folder/baseName.png, or to
    // "baseName (2).png", "(3)" ... when that name is taken. A failed write leaves no file.
    static PictureWriteResult WriteNewFile(const std::string& folder, const std::string& baseName,
                                           std::span<const std::uint8_t> bytes);
};

}  // namespace engine
