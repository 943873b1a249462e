/*
 * Keeps RGBA8 pixels in CPU memory and converts them from and to compressed images. Decoding runs
 * through stb_image and FlipRows into pixels_; encoding runs back through FlipRows and
 * stb_image_write into a byte vector. LoadImage and Resize raise the version themselves through
 * Apply, while SetPixels32 and SetPixel change only the CPU copy, so their callers must call Apply
 * afterwards.
 */
#include "engine/render/texture2d.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

// stb_image_write's output callback. It appends, so the result is the same whether the encoder
// delivers the PNG in one call or in several; context is the vector given by EncodeToPNG or
// WritePng.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Image files store the top row first; textures keep the bottom row first.
std::vector<Color32> FlipRows(const Color32* rows, int width, int height) {
    std::vector<Color32> out(std::size_t(width) * std::size_t(height));
    // With height 3, rows 0, 1, 2 are filled from 2, 1, 0. Flipping twice restores the order, so
    // decoding and encoding share this function.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[std::size_t(y) * std::size_t(width)],
                    rows + std::size_t(height - 1 - y) * std::size_t(width),
                    std::size_t(width) * sizeof(Color32));
    return out;
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    Resize(width, height);
}

Texture2D::~Texture2D() {
    if (gpu.id) Graphics::ReleaseTexture(*this);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes,
                                             std::string_view name) {
    auto tex = std::make_shared<Texture2D>();
    // Named before loading, so that a warning from LoadImage says which image failed.
    tex->name = std::string(name);
    if (!tex->LoadImage(bytes)) return nullptr;
    return tex;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // The upper bound of 1 GiB keeps the size within int, which stb_image takes below.
    if (bytes.empty() || bytes.size() > std::size_t(1) << 30) {
        Log::Warning("[render] '" + name + "': no image bytes");
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds; channels receives the file's own
    // count. Results stay in locals until the checks pass.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data || w <= 0 || h <= 0) {
        Log::Warning("[render] '" + name + "' is not a readable image: " +
                     (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        if (data) stbi_image_free(data);
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_ = FlipRows(reinterpret_cast<const Color32*>(data), w, h);
    stbi_image_free(data);
    Apply();
    return true;
}

void Texture2D::Resize(int width, int height) {
    // Negative sides become 0 and leave pixels_ empty, a state GetPixel and EncodeToPNG test for.
    // No old pixels survive, even at an unchanged size.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(std::size_t(width_) * std::size_t(height_), Color32(0, 0, 0, 0));
    Apply();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("[render] SetPixels32 on '" + name + "': " + std::to_string(pixels.size()) +
                   " pixels for a " + std::to_string(width_) + "x" + std::to_string(height_) +
                   " texture");
        return;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    // Writes outside are dropped, unlike reads, which clamp to the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Must come before the clamps: a zero width would give the range 0 to -1, which std::clamp
    // does not allow.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (pixels_.empty()) return out;
    std::vector<Color32> top = FlipRows(pixels_.data(), width_, height_);
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, top.data(), width_ * 4);
    return out;
}

bool WritePng(const std::string& path, int width, int height, std::span<const Color32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) {
        Log::Error("[render] cannot write '" + path + "': no pixels");
        return false;
    }
    std::vector<Color32> top = FlipRows(pixels.data(), width, height);
    std::vector<std::uint8_t> png;
    // Encoding finishes in memory first, so a failure here never touches the existing file.
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, top.data(), width * 4) ||
        png.empty()) {
        Log::Error("[render] cannot encode '" + path + "'");
        return false;
    }
    // Whole or not at all: a full disk or a kill leave no cut-off picture under the name.
    return DurableFile::Replace(path, png, "[render]");
}

}  // namespace engine
