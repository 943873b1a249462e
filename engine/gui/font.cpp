/*
 * Turns font bytes into glyph quads that point into a texture atlas. A Font owns its bytes and the
 * rasteriser reading them, and measuring, quads and atlas access all go through BakedFor, which
 * renders and packs a size on first request and keeps it as long as the font lives. Default adds
 * one shared font on top, found through the override path, then the environment, then the
 * platform's lookup.
 */
#include "engine/gui/font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/gui/glyph_rasteriser.h"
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

constexpr int kMaxAtlasSide = 4096;

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    FileRead file = WholeFile::Read(path, "[gui]", {.limit = kMaxFontBytes});
    // WholeFile has already logged the reason.
    if (!file.ok()) return nullptr;
    return FromBytes(std::move(file.bytes), path);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
    auto font = std::shared_ptr<Font>(new Font());
    font->path_ = name;
    font->data_ = std::move(bytes);  // the rasteriser reads from these bytes while it lives
    // Must follow the move into data_: the rasteriser is opened on the member's buffer, which must
    // not change afterwards.
    font->rasteriser_ = GlyphRasteriser::Open(font->data_, name);
    if (!font->rasteriser_) return nullptr;
    return font;
}

void Font::SetDefaultPath(std::string path) {
    OverridePath() = std::move(path);
}

std::string Font::FindDefaultPath() {
    if (!OverridePath().empty()) return OverridePath();
    // An unset, empty or unreadable TRESS_FONT falls through to the lookup. The override above is
    // returned unchecked, so a bad one shows up as a failed Load.
    if (const char* env = std::getenv("TRESS_FONT"); env && *env && Readable(env)) return env;
    return FontLookup::GameFontFile({"Andika", "Quicksand"});
}

std::shared_ptr<Font> Font::Default() {
    // Looked up once (and again only when the override changes): OnGUI asks every frame.
    static std::shared_ptr<Font> font;
    static std::string lookedUpFor;
    static bool lookedUp = false;
    if (lookedUp && lookedUpFor == OverridePath()) return font;
    // Set before loading, so a failure is remembered too: null is returned, without another search
    // or log line, until the override changes.
    lookedUp = true;
    lookedUpFor = OverridePath();
    const std::string path = FindDefaultPath();
    font = path.empty() ? nullptr : Load(path);
    if (path.empty()) Log::Error("[gui] no font found (install fonts-sil-andika)");
    return font;
}

Font::Baked& Font::BakedFor(int pixelSize) {
    // Sizes outside 4..256 share the entry of the nearest bound, so asking for 300 gives the
    // metrics and glyphs of 256, not scaled up.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    // std::map keeps its entries in place as others are added, so references to a baked size stay
    // valid when more sizes are baked.
    Baked& baked = sizes_[pixelSize];
    SizedGlyphs sized = rasteriser_->Render(pixelSize, kFirst, kCount);
    std::vector<GlyphBitmap>& glyphs = sized.glyphs;
    // The loops below index all kCount glyphs, however many the rasteriser returned.
    glyphs.resize(kCount);
    for (GlyphBitmap& g : glyphs)  // a bitmap that does not hold what it claims is not drawn
        if (g.width <= 0 || g.rows <= 0 ||
            g.coverage.size() != std::size_t(g.width) * std::size_t(g.rows))
            g.width = g.rows = 0;
    baked.ascent = sized.ascent;
    baked.lineHeight = sized.lineHeight;
    if (baked.lineHeight <= 0) baked.lineHeight = float(pixelSize);

    // Shelf packing, one pixel apart, in the smallest square that holds every glyph.
    std::vector<std::array<int, 2>> at(kCount);
    int side = 256;
    for (;; side *= 2) {
        at.assign(kCount, {0, 0});
        // Packing starts at (1, 1) and leaves a gap after each glyph: one 10 pixels wide at x = 1
        // puts the next at x = 12. The shelf is as tall as its tallest glyph so far.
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
            // Too wide even for an empty shelf, or no height left: start again with the side
            // doubled.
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
            // Placed glyphs have y of at least 1, so 0 marks those the last attempt never reached.
            // They keep their advance, so text spacing holds.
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
        // The row is flipped on writing: in a 256-pixel atlas, the top row of a glyph at gy = 1
        // lands in texture row 254.
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                px[std::size_t(side - 1 - (gy + y)) * std::size_t(side) + std::size_t(gx + x)].a =
                    g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)];
        // Corners are in atlas pixels from the top. The bitmap's top is measured upwards, so it is
        // negated: 12 above the baseline becomes an offset of -12.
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
    // Characters outside the baked range show as '?', here and in Glyph alike, so measured and
    // drawn widths agree.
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
    // v runs from the bottom, matching the flipped rows: a top edge at 1 in a 256-pixel atlas
    // gives 1 - 1/256.
    q.v0 = 1.0f - g[1] / side;  // top of the glyph
    q.v1 = 1.0f - g[3] / side;
    // Moving the pen here lets a caller lay out a run by passing the same x for each character in
    // turn.
    x += g[6];
    return q;
}

const std::shared_ptr<Texture2D>& Font::Atlas(int pixelSize) {
    return BakedFor(pixelSize).texture;
}

}  // namespace engine
