#include "engine/gui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/platform/font_lookup.h"

namespace engine {

namespace {

std::string& OverridePath() {
    static std::string path;
    return path;
}

bool Readable(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return bool(f);
}

// One FreeType library for the process; the game draws on one thread.
FT_Library Library() {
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

// A glyph larger than this, or than 4 times the size asked for, is not drawn: a hostile font may
// claim any size, and 224 glyphs of a megapixel each would stall the game.
constexpr int kMaxGlyphSide = 1024;
constexpr int kMaxAtlasSide = 4096;

struct GlyphBitmap {
    int width = 0, rows = 0, left = 0, top = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;  // width * rows, top row first
};

// Renders one glyph to 8-bit coverage; an empty glyph for one the font cannot draw.
GlyphBitmap RenderGlyph(FT_Face face, std::uint32_t codepoint, int pixelSize) {
    GlyphBitmap g;
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Measure before rendering: FreeType would clear a bitmap as large as the outline claims.
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        const std::int64_t side = std::int64_t(std::min(kMaxGlyphSide, pixelSize * 4)) * 64;
        if (std::int64_t(box.xMax) - box.xMin > side || std::int64_t(box.yMax) - box.yMin > side)
            return g;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    }
    const float limit = float(pixelSize) * 8.0f;
    g.advance = std::clamp(float(slot->advance.x) / 64.0f, -limit, limit);
    const FT_Bitmap& bm = slot->bitmap;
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
        const unsigned char* row =
            bm.pitch >= 0 ? bm.buffer + std::ptrdiff_t(y) * bm.pitch
                          : bm.buffer + std::ptrdiff_t(g.rows - 1 - y) * -std::ptrdiff_t(bm.pitch);
        for (int x = 0; x < g.width; ++x) {
            const std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_GRAY    ? row[x]
                                   : ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255
                                                                          : 0;
            g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)] = v;
        }
    }
    return g;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    FileRead file = WholeFile::Read(path, "[gui]", {.limit = kMaxFontBytes});
    if (!file.ok()) return nullptr;
    return FromBytes(std::move(file.bytes), path);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto font = std::shared_ptr<Font>(new Font());
    font->path_ = name;
    font->data_ = std::move(bytes);  // FreeType reads from these bytes while the face lives
    FT_Face face = nullptr;
    if (font->data_.empty() ||
        FT_New_Memory_Face(lib, font->data_.data(), FT_Long(font->data_.size()), 0, &face) != 0) {
        Log::Warning("[gui] '" + name + "' is not a font FreeType can read");
        return nullptr;
    }
    font->face_ = std::shared_ptr<void>(face, [](void* f) { FT_Done_Face(FT_Face(f)); });
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        Log::Warning("[gui] '" + name + "' is not a scalable font with Unicode characters");
        return nullptr;
    }
    return font;
}

void Font::SetDefaultPath(std::string path) {
    OverridePath() = std::move(path);
}

std::string Font::FindDefaultPath() {
    if (!OverridePath().empty()) return OverridePath();
    if (const char* env = std::getenv("TRESS_FONT"); env && *env && Readable(env)) return env;
    return FontLookup::GameFontFile({"Andika", "Quicksand"});
}

std::shared_ptr<Font> Font::Default() {
    // Looked up once (and again only when the override changes): OnGUI asks every frame.
    static std::shared_ptr<Font> font;
    static std::string lookedUpFor;
    static bool lookedUp = false;
    if (lookedUp && lookedUpFor == OverridePath()) return font;
    lookedUp = true;
    lookedUpFor = OverridePath();
    const std::string path = FindDefaultPath();
    font = path.empty() ? nullptr : Load(path);
    if (path.empty()) Log::Error("[gui] no font found (install fonts-sil-andika)");
    return font;
}

Font::Baked& Font::BakedFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    Baked& baked = sizes_[pixelSize];
    const auto face = static_cast<FT_Face>(face_.get());
    std::vector<GlyphBitmap> glyphs(kCount);
    // The size is the height from the lowest descender to the highest ascender, not the em:
    // text keeps the size the layouts were drawn for.
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    request.height = FT_Long(pixelSize) * 64;
    if (FT_Request_Size(face, &request) == 0) {
        const float limit = float(pixelSize) * 8.0f;
        baked.ascent = std::clamp(float(face->size->metrics.ascender) / 64.0f, -limit, limit);
        baked.lineHeight = std::clamp(float(face->size->metrics.height) / 64.0f, 0.0f, limit);
        for (int i = 0; i < kCount; ++i)
            glyphs[std::size_t(i)] = RenderGlyph(face, std::uint32_t(kFirst + i), pixelSize);
    }
    if (baked.lineHeight <= 0) baked.lineHeight = float(pixelSize);

    // Shelf packing, one pixel apart, in the smallest square that holds every glyph.
    std::vector<std::array<int, 2>> at(kCount);
    int side = 256;
    for (;; side *= 2) {
        at.assign(kCount, {0, 0});
        int x = 1, y = 1, shelf = 0;
        bool fits = true;
        for (int i = 0; i < kCount && fits; ++i) {
            const GlyphBitmap& g = glyphs[std::size_t(i)];
            if (g.width == 0) continue;
            if (x + g.width + 1 > side) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            if (g.width + 2 > side || y + g.rows + 1 > side) {
                fits = false;
                break;
            }
            at[std::size_t(i)] = {x, y};
            x += g.width + 1;
            shelf = std::max(shelf, g.rows);
        }
        if (fits) break;
        if (side >= kMaxAtlasSide) {
            for (std::size_t i = 0; i < glyphs.size(); ++i)  // what does not fit is not drawn
                if (at[i][1] == 0) glyphs[i].width = glyphs[i].rows = 0;
            break;
        }
    }
    // The atlas's first row is its top; textures keep the bottom row first.
    std::vector<Color32> px(std::size_t(side) * std::size_t(side), Color32(255, 255, 255, 0));
    for (int i = 0; i < kCount; ++i) {
        const GlyphBitmap& g = glyphs[std::size_t(i)];
        const auto [gx, gy] = at[std::size_t(i)];
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                px[std::size_t(side - 1 - (gy + y)) * std::size_t(side) + std::size_t(gx + x)].a =
                    g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)];
        baked.glyphs[std::size_t(i)] = {float(gx),          float(gy),     float(gx + g.width),
                                        float(gy + g.rows), float(g.left), float(-g.top),
                                        g.advance};
    }
    auto tex = std::make_shared<Texture2D>(side, side);
    tex->name = "font atlas";
    tex->SetPixels32(px);
    tex->Apply();
    baked.texture = tex;
    return baked;
}

float Font::LineHeight(int pixelSize) {
    return BakedFor(pixelSize).lineHeight;
}

float Font::Ascent(int pixelSize) {
    return BakedFor(pixelSize).ascent;
}

float Font::Advance(std::uint32_t codepoint, int pixelSize) {
    if (codepoint < kFirst || codepoint >= kFirst + kCount) codepoint = '?';
    return BakedFor(pixelSize).glyphs[codepoint - kFirst][6];
}

GlyphQuad Font::Glyph(std::uint32_t codepoint, int pixelSize, float& x, float baseline) {
    if (codepoint < kFirst || codepoint >= kFirst + kCount) codepoint = '?';
    Baked& b = BakedFor(pixelSize);
    const auto& g = b.glyphs[codepoint - kFirst];
    const float side = float(b.texture->width());
    GlyphQuad q;
    q.x0 = x + g[4];
    q.y0 = baseline + g[5];
    q.x1 = q.x0 + (g[2] - g[0]);
    q.y1 = q.y0 + (g[3] - g[1]);
    q.u0 = g[0] / side;
    q.u1 = g[2] / side;
    q.v0 = 1.0f - g[1] / side;  // top of the glyph
    q.v1 = 1.0f - g[3] / side;
    x += g[6];
    return q;
}

const std::shared_ptr<Texture2D>& Font::Atlas(int pixelSize) {
    return BakedFor(pixelSize).texture;
}

}  // namespace engine
