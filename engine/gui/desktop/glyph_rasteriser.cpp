// GlyphRasteriser on FreeType, made for fonts from anywhere: the desktop's text engine.
#include "engine/gui/glyph_rasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// One FreeType library for the process; the game draws on one thread.
FT_Library Library() {
    // Initialised once, failure included: a null result is kept, so the error is logged a single
    // time and each later Open returns null. As a raw pointer it has no destructor, so faces can
    // still be closed during static teardown.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("[gui] FreeType would not start");
            return FT_Library(nullptr);
        }
        return lib;
    }();
    return library;
}

// Renders one glyph to 8-bit coverage; an empty glyph for one the font cannot draw.
GlyphBitmap RenderGlyph(FT_Face face, std::uint32_t codepoint, int pixelSize) {
    constexpr int kMaxGlyphSide = GlyphRasteriser::kMaxGlyphSide;
    GlyphBitmap g;
    // These flags load without rendering, so an outline can be measured first. An embedded bitmap
    // arrives ready made and skips the block below.
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Measure before rendering: FreeType would clear a bitmap as large as the outline claims.
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        // Outline units are 1/64 pixel: at size 32 the limit is min(1024, 128) * 64 = 8192.
        // Subtracting in 64 bits keeps extreme coordinates from overflowing where FT_Pos is 32
        // bits.
        const std::int64_t side = std::int64_t(std::min(kMaxGlyphSide, pixelSize * 4)) * 64;
        if (std::int64_t(box.xMax) - box.xMin > side || std::int64_t(box.yMax) - box.yMin > side)
            return g;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    }
    const float limit = float(pixelSize) * 8.0f;
    // Set before the empty-bitmap return, so a space still moves the pen. An advance of 640
    // becomes 10 pixels.
    g.advance = std::clamp(float(slot->advance.x) / 64.0f, -limit, limit);
    const FT_Bitmap& bm = slot->bitmap;
    // Checked again in whole pixels, because embedded bitmaps were not measured above.
    const unsigned maxSide = unsigned(std::min(kMaxGlyphSide, pixelSize * 4));
    if (bm.width == 0 || bm.rows == 0 || bm.width > maxSide || bm.rows > maxSide || !bm.buffer)
        return g;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.left = std::clamp(slot->bitmap_left, -kMaxGlyphSide, kMaxGlyphSide);
    g.top = std::clamp(slot->bitmap_top, -kMaxGlyphSide, kMaxGlyphSide);
    g.coverage.resize(std::size_t(g.width) * std::size_t(g.rows));
    for (int y = 0; y < g.rows; ++y) {
        // Rows are stepped by pitch, which may include padding. A negative pitch means the bottom
        // row comes first in memory: with 3 rows and pitch -4, the top row starts at byte 8.
        const unsigned char* row =
            bm.pitch >= 0 ? bm.buffer + std::ptrdiff_t(y) * bm.pitch
                          : bm.buffer + std::ptrdiff_t(g.rows - 1 - y) * -std::ptrdiff_t(bm.pitch);
        for (int x = 0; x < g.width; ++x) {
            // Mono bitmaps hold 8 pixels per byte, leftmost in the high bit: x = 10 reads byte 1,
            // shifted right by 5.
            const std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_GRAY    ? row[x]
                                   : ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255
                                                                          : 0;
            g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)] = v;
        }
    }
    return g;
}

}  // namespace

struct GlyphRasteriser::Impl {
    std::shared_ptr<FT_FaceRec_> face;  // reads the caller's bytes while it lives
};

std::unique_ptr<GlyphRasteriser> GlyphRasteriser::Open(const std::vector<std::uint8_t>& bytes,
                                                       const std::string& name) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    FT_Face face = nullptr;
    if (bytes.empty() ||
        FT_New_Memory_Face(lib, bytes.data(), FT_Long(bytes.size()), 0, &face) != 0) {
        Log::Warning("[gui] '" + name + "' is not a font FreeType can read");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Owned from here on, so the early return below also closes the face.
    impl->face = std::shared_ptr<FT_FaceRec_>(face, [](FT_Face f) { FT_Done_Face(f); });
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        Log::Warning("[gui] '" + name + "' is not a scalable font with Unicode characters");
        return nullptr;
    }
    return std::unique_ptr<GlyphRasteriser>(new GlyphRasteriser(std::move(impl)));
}

GlyphRasteriser::GlyphRasteriser(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as unique_ptr needs to delete it.
GlyphRasteriser::~GlyphRasteriser() = default;

SizedGlyphs GlyphRasteriser::Render(int pixelSize, std::uint32_t first, int count) {
    SizedGlyphs sized;
    // Sized before anything can fail, so callers get count entries even when the size request is
    // refused; those stay empty.
    sized.glyphs.resize(std::size_t(std::max(count, 0)));
    FT_Face face = impl_->face.get();
    FT_Size_RequestRec request{};
    // REAL_DIM scales ascender minus descender, not the em, to the height, given in 1/64 pixel: 20
    // pixels is 1280.
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    request.height = FT_Long(pixelSize) * 64;
    if (FT_Request_Size(face, &request) != 0) return sized;
    const float limit = float(pixelSize) * 8.0f;
    // These metrics belong to the size just requested, so they are read after it. Both are bounded
    // by 8 times the pixel size, 160 at size 20.
    sized.ascent = std::clamp(float(face->size->metrics.ascender) / 64.0f, -limit, limit);
    sized.lineHeight = std::clamp(float(face->size->metrics.height) / 64.0f, 0.0f, limit);
    for (int i = 0; i < count; ++i)
        sized.glyphs[std::size_t(i)] = RenderGlyph(face, first + std::uint32_t(i), pixelSize);
    return sized;
}

}  // namespace engine
