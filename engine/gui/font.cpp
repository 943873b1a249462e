#include "engine/gui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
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

std::uint32_t Be(const std::vector<std::uint8_t>& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | d[at + std::size_t(i)];
    return v;
}

// stb_truetype trusts its input and reads wherever the file's tables point: check that the file
// is a single TrueType font whose table directory and tables lie inside it.
bool TableDirectoryFits(const std::vector<std::uint8_t>& d) {
    if (d.size() < 12) return false;
    const std::uint32_t version = Be(d, 0, 4);
    if (version != 0x00010000u && version != 0x74727565u) return false;  // 1.0 or 'true'
    const std::size_t tables = Be(d, 4, 2);
    if (tables == 0 || 12 + tables * 16 > d.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t rec = 12 + t * 16;
        const std::uint64_t offset = Be(d, rec + 8, 4), length = Be(d, rec + 12, 4);
        if (offset + length > d.size()) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("[gui] cannot read font '" + path + "'");
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font());
    font->path_ = path;
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (!TableDirectoryFits(font->data_) || !stbtt_InitFont(&info, font->data_.data(), 0)) {
        Log::Warning("[gui] '" + path + "' is not a TrueType font");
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
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), 0);
    const float scale = stbtt_ScaleForPixelHeight(&info, float(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    baked.ascent = float(ascent) * scale;
    baked.lineHeight = float(ascent - descent + gap) * scale;

    std::array<stbtt_bakedchar, kCount> chars{};
    int side = 256;
    std::vector<std::uint8_t> bitmap;
    for (;; side *= 2) {
        bitmap.assign(std::size_t(side) * std::size_t(side), 0);
        int r = stbtt_BakeFontBitmap(data_.data(), 0, float(pixelSize), bitmap.data(), side, side,
                                     kFirst, kCount, chars.data());
        if (r > 0 || side >= 4096) break;
    }
    // The bitmap's first row is its top; textures keep the bottom row first.
    auto tex = std::make_shared<Texture2D>(side, side);
    tex->name = "font atlas";
    std::vector<Color32> px(std::size_t(side) * std::size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            px[std::size_t(side - 1 - y) * std::size_t(side) + std::size_t(x)] =
                Color32(255, 255, 255, bitmap[std::size_t(y) * std::size_t(side) + std::size_t(x)]);
    tex->SetPixels32(px);
    tex->Apply();
    baked.texture = tex;
    for (int i = 0; i < kCount; ++i) {
        const stbtt_bakedchar& c = chars[std::size_t(i)];
        baked.glyphs[std::size_t(i)] = {float(c.x0), float(c.y0), float(c.x1), float(c.y1),
                                        c.xoff,      c.yoff,      c.xadvance};
    }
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
