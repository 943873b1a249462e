/*
 * Loads arbitrary bytes as a font, lays out a few glyphs at two sizes and aborts on unusable
 * numbers. Bytes that don't make a font are an accepted outcome.
 */
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/font.h"
#include "tests/fuzz/reader_entries.h"

namespace tress_fuzz {

int FontInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const auto font = engine::Font::FromBytes(std::vector<std::uint8_t>(data, data + size), "fuzz");
    if (!font) return 0;
    for (int px : {13, 40}) {
        float x = 0;
        for (std::uint32_t cp : {std::uint32_t('A'), std::uint32_t('W'), 0xE9u, 0x2702u}) {
            const engine::GlyphQuad q = font->Glyph(cp, px, x, 0);
            for (float v : {q.x0, q.y0, q.x1, q.y1, q.u0, q.u1, q.v0, q.v1})
                if (!std::isfinite(v)) std::abort();
            // A NaN would slip through these comparisons, so the finite check has to come first.
            // Here v1 is the lower bound and v0 the upper.
            if (q.u0 < 0 || q.u1 > 1 || q.v1 < 0 || q.v0 > 1) std::abort();  // inside the atlas
        }
        if (!std::isfinite(x) || !std::isfinite(font->LineHeight(px))) std::abort();
    }
    return 0;
}

}  // namespace tress_fuzz
