#pragma once
// GlyphRasteriser: what Font asks of the platform's text engine, turning a font file's bytes into
// 8-bit glyph coverage at a pixel size. Font packs the glyphs into its atlas itself. The desktop
// reads fonts with FreeType (desktop/glyph_rasteriser.cpp); the browser has no FreeType, so there
// the page's canvas 2D context draws them (web/glyph_rasteriser.cpp). CMake builds one of the two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0, rows = 0;  // pixels; 0 for a glyph with nothing to draw (a space)
    int left = 0, top = 0;    // from the pen: bitmap's left edge, and its top above the baseline
    float advance = 0;        // pixels to the next pen position
    std::vector<std::uint8_t> coverage;  // width * rows, top row first
};

struct SizedGlyphs {
    float ascent = 0;                 // pixels above the baseline
    float lineHeight = 0;             // pixels from one baseline to the next; <= 0 when unknown
    std::vector<GlyphBitmap> glyphs;  // one per code point asked for, in order
};

class GlyphRasteriser {
public:
    // A glyph larger than this, or than 4 times the size asked for, is not drawn: a hostile font
    // may claim any size, and 224 glyphs of a megapixel each would stall the game.
    static constexpr int kMaxGlyphSide = 1024;

    // Reads the font in `bytes`, which stay alive and unchanged while the rasteriser lives; null
    // and a "[gui]" log line naming `name` when they are not a scalable font with Unicode.
    static std::unique_ptr<GlyphRasteriser> Open(const std::vector<std::uint8_t>& bytes,
                                                 const std::string& name);
    ~GlyphRasteriser();
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

    // The glyphs of code points first .. first + count - 1 at a size: the height from the
    // font's lowest descender to its highest ascender, in pixels (not the em), so text keeps the
    // size the layouts were drawn for.
    SizedGlyphs Render(int pixelSize, std::uint32_t first, int count);

private:
    struct Impl;
    explicit GlyphRasteriser(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
