#pragma once
// Texture2D: RGBA8 pixels, row 0 at the bottom (as texture coordinates count). Made from pixels
// (SetPixels32 + Apply) or decoded from PNG/JPEG bytes. RenderTexture derives from it so that a
// material's main texture can show either.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class TextureWrapMode : std::uint8_t { Clamp, Repeat };

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height);  // transparent black
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;
    virtual ~Texture2D();

    // Decodes PNG or JPEG bytes; null (and a "[render]" log line) when they are not an image.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes,
                                             std::string_view name = "image");
    // Replaces size and pixels from PNG/JPEG bytes; false (texture unchanged) on bad bytes.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    virtual bool isRenderTexture() const { return false; }

    void Resize(int width, int height);
    // Pixels row by row from the bottom; the count must be width * height.
    void SetPixels32(std::span<const Color32> pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixel(int x, int y, Color32 c);
    Color32 GetPixel(int x, int y) const;  // clamped to the edges
    // Pushes the pixels to the GPU before the next draw that uses them.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    // PNG bytes of the pixels (top row first, as image files are).
    std::vector<std::uint8_t> EncodeToPNG() const;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    mutable GpuHandle gpu;  // render backend only

protected:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

// Writes RGBA8 rows (bottom row first) as a PNG file the way DurableFile replaces files (a
// pipe or a device is refused); false and one log line on failure.
bool WritePng(const std::string& path, int width, int height, std::span<const Color32> pixels);

}  // namespace engine
