#pragma once
// PictureReader: pictures from outside the game (a file a user drops on the window) decoded
// through libpng and libjpeg-turbo, which are made for hostile files. Only a regular file of
// limited size that decodes as PNG or JPEG within the size limit is accepted; everything else is
// an error string for the caller to log. Safe to call from a worker thread: it logs nothing.
// The game's own images go through Texture2D::Decode instead.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PictureLimits {
    std::size_t maxFileBytes = std::size_t(32) << 20;  // bytes; larger files are refused unread
    int maxSide = 8192;        // pixels; a larger width or height is refused before allocating
    int maxOutputSide = 2048;  // pixels; larger pictures are scaled down to fit
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // row 0 at the bottom, as textures keep them
    bool valid() const { return width > 0 && height > 0; }
};

struct PictureResult {
    Picture picture;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

class PictureReader {
public:
    // Reads and decodes the file at path (a regular file of at most limits.maxFileBytes).
    static PictureResult ReadFile(const std::string& path, const PictureLimits& limits = {});
    // Decodes PNG or JPEG bytes, chosen by their signature.
    static PictureResult Decode(std::span<const std::uint8_t> bytes,
                                const PictureLimits& limits = {});
};

}  // namespace engine
