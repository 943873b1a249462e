#pragma once
// Font: a TrueType or OpenType font read by the platform's text engine (GlyphRasteriser: FreeType
// on the desktop, the page's canvas in the browser), baked per pixel size into a glyph atlas on
// first use (Latin-1). Default() is the game's rounded, friendly
// font from a Debian font package (Andika, else Quicksand): TRESS_FONT, else the font shipped in
// share/tress, else fontconfig.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

class GlyphRasteriser;

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y down from the baseline's line top
    float u0, v0, u1, v1;
};

class Font {
public:
    // Reads a .ttf/.otf file; null and a "[gui]" log line when it cannot be used.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The same from bytes already read; `name` is for log lines.
    static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes,
                                           const std::string& name);
    // The default font, loaded once; null only when no font file can be found at all.
    static std::shared_ptr<Font> Default();
    // Where Default() looks first (tests, settings); empty = the usual search.
    static void SetDefaultPath(std::string path);
    static std::string FindDefaultPath();

    const std::string& path() const { return path_; }
    // Line height, ascent (above the baseline) and glyph advance in pixels at a size.
    float LineHeight(int pixelSize);
    float Ascent(int pixelSize);
    float Advance(std::uint32_t codepoint, int pixelSize);
    // The glyph's quad with its pen at (x, baseline); advances x.
    GlyphQuad Glyph(std::uint32_t codepoint, int pixelSize, float& x, float baseline);
    // The atlas for a size (white, glyph coverage in alpha).
    const std::shared_ptr<Texture2D>& Atlas(int pixelSize);

private:
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;                                   // 32..255
    static constexpr std::size_t kMaxFontBytes = std::size_t(32) << 20;  // larger is refused
    struct Baked {
        std::shared_ptr<Texture2D> texture;
        std::array<std::array<float, 7>, kCount> glyphs{};  // x0 y0 x1 y1 xoff yoff xadvance
        float ascent = 0, lineHeight = 0;
    };
    Baked& BakedFor(int pixelSize);

    std::string path_;
    std::vector<std::uint8_t> data_;
    std::shared_ptr<GlyphRasteriser> rasteriser_;  // reads data_; released before it
    std::map<int, Baked> sizes_;
};

}  // namespace engine
