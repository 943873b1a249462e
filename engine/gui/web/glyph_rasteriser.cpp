// GlyphRasteriser in the browser: emscripten has no FreeType offline, so the page draws the
// glyphs. The font's bytes become a FontFace (the browser checks a font from outside before it
// uses it, and refuses one that does not pass), and a canvas 2D context measures each glyph,
// draws it in black on a transparent canvas and hands its alpha back as coverage.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gui/glyph_rasteriser.h"

// The font's bytes as a FontFace of its own family; 0 when the browser refuses them.
EM_JS(int, tress_web_font_open, (const unsigned char* bytes, int size), {
    try {
        var face = new FontFace("tress-font-" + (Module.tressFontCount | 0),
                                HEAPU8.slice(bytes, bytes + size).buffer);
        // Bytes are read at once; a browser that would load them later is not waited for.
        if (face.status == "error") return 0;
        document.fonts.add(face);
        Module.tressFonts = Module.tressFonts || {};
        Module.tressFontCount = (Module.tressFontCount | 0) + 1;
        Module.tressFonts[Module.tressFontCount] = face;
        return Module.tressFontCount;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, tress_web_font_close, (int handle), {
    var face = Module.tressFonts && Module.tressFonts[handle];
    if (face) document.fonts.delete(face);
    if (Module.tressFonts) delete Module.tressFonts[handle];
});

// Sizes the font so that its descender-to-ascender height is pixelSize, then writes ascent, line
// height and, per glyph, width, rows, left, top and advance (pixels; width 0 = nothing drawn)
// into out (2 + 5 * count floats). 0 when the font cannot be measured.
EM_JS(int, tress_web_font_measure,
      (int handle, int pixelSize, int maxSide, int first, int count, float* out), {
          var face = Module.tressFonts && Module.tressFonts[handle];
          if (!face) return 0;
          var canvas = Module.tressGlyphCanvas;
          if (!canvas) canvas = Module.tressGlyphCanvas = document.createElement("canvas");
          var ctx = canvas.getContext("2d", {willReadFrequently : true});
          if (!ctx) return 0;
          var family = "\"" + face.family + "\"";
          ctx.font = "4096px " + family;
          var ref = ctx.measureText("H");
          var extent = ref.fontBoundingBoxAscent + ref.fontBoundingBoxDescent;
          if (!(extent > 0)) return 0;
          var em = pixelSize * 4096 / extent;
          var base = out >> 2;
          HEAPF32[base] = Math.ceil(ref.fontBoundingBoxAscent * em / 4096 - 0.001);
          HEAPF32[base + 1] = Math.round(pixelSize);
          ctx.font = em.toFixed(4) + "px " + family;
          var limit = pixelSize * 8;
          for (var i = 0; i < count; ++i) {
              var m = ctx.measureText(String.fromCharCode(first + i));
              var left = Math.floor(-m.actualBoundingBoxLeft) - 1;
              var right = Math.ceil(m.actualBoundingBoxRight) + 1;
              var top = Math.ceil(m.actualBoundingBoxAscent) + 1;
              var bottom = Math.ceil(m.actualBoundingBoxDescent) + 1;
              var w = right - left, h = top + bottom;
              var inked = m.actualBoundingBoxLeft + m.actualBoundingBoxRight > 0 &&
                          m.actualBoundingBoxAscent + m.actualBoundingBoxDescent > 0;
              if (!inked || !(w <= maxSide && h <= maxSide)) w = h = left = top = 0;
              var at = base + 2 + 5 * i;
              HEAPF32[at] = w;
              HEAPF32[at + 1] = h;
              HEAPF32[at + 2] = left;
              HEAPF32[at + 3] = top;
              HEAPF32[at + 4] = Math.max(-limit, Math.min(limit, m.width || 0));
          }
          return 1;
      });

// Draws the glyphs measured last with their boxes (boxes: 4 ints per glyph, width, rows, left,
// top) and writes each one's coverage to its pointer in `targets` (0 = skip).
EM_JS(int, tress_web_font_draw,
      (int handle, int pixelSize, int first, int count, const int* boxes, const int* targets), {
          var face = Module.tressFonts && Module.tressFonts[handle];
          var canvas = Module.tressGlyphCanvas;
          if (!face || !canvas) return 0;
          var ctx = canvas.getContext("2d", {willReadFrequently : true});
          var family = "\"" + face.family + "\"";
          ctx.font = "4096px " + family;
          var ref = ctx.measureText("H");
          var em = pixelSize * 4096 / (ref.fontBoundingBoxAscent + ref.fontBoundingBoxDescent);
          // Shelves in one canvas, so the page reads its pixels back once.
          var side = 2048, x = 0, y = 0, shelf = 0, cells = [];
          for (var i = 0; i < count; ++i) {
              var w = HEAP32[(boxes >> 2) + 4 * i], h = HEAP32[(boxes >> 2) + 4 * i + 1];
              if (w <= 0 || h <= 0 || HEAP32[(targets >> 2) + i] == 0) continue;
              if (x + w > side) {
                  x = 0;
                  y += shelf;
                  shelf = 0;
              }
              cells.push([ i, x, y, w, h ]);
              x += w;
              shelf = Math.max(shelf, h);
          }
          var rows = Math.max(1, y + shelf);
          canvas.width = side;  // also clears it and resets the context's state
          canvas.height = rows;
          ctx.font = em.toFixed(4) + "px " + family;
          ctx.textBaseline = "alphabetic";
          ctx.fillStyle = "#000";
          for (var c of cells) {
              var b = (boxes >> 2) + 4 * c[0];
              ctx.fillText(String.fromCharCode(first + c[0]), c[1] - HEAP32[b + 2],
                           c[2] + HEAP32[b + 3]);
          }
          var pixels = ctx.getImageData(0, 0, side, rows).data;
          for (var c of cells) {
              var target = HEAP32[(targets >> 2) + c[0]];
              for (var row = 0; row < c[4]; ++row) {
                  var from = ((c[2] + row) * side + c[1]) * 4 + 3;
                  var to = target + row * c[3];
                  for (var col = 0; col < c[3]; ++col)
                      HEAPU8[to + col] = pixels[from + col * 4];
              }
          }
          return 1;
      });

namespace engine {

struct GlyphRasteriser::Impl {
    int handle = 0;
    ~Impl() {
        if (handle) tress_web_font_close(handle);
    }
};

std::unique_ptr<GlyphRasteriser> GlyphRasteriser::Open(const std::vector<std::uint8_t>& bytes,
                                                       const std::string& name) {
    const int handle = bytes.empty() ? 0 : tress_web_font_open(bytes.data(), int(bytes.size()));
    if (!handle) {
        Log::Warning("[gui] '" + name + "' is not a font the browser can read");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->handle = handle;
    return std::unique_ptr<GlyphRasteriser>(new GlyphRasteriser(std::move(impl)));
}

GlyphRasteriser::GlyphRasteriser(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlyphRasteriser::~GlyphRasteriser() = default;

SizedGlyphs GlyphRasteriser::Render(int pixelSize, std::uint32_t first, int count) {
    SizedGlyphs sized;
    count = std::max(count, 0);
    sized.glyphs.resize(std::size_t(count));
    std::vector<float> metrics(2 + 5 * std::size_t(count));
    const int maxSide = std::min(kMaxGlyphSide, pixelSize * 4);
    if (!tress_web_font_measure(impl_->handle, pixelSize, maxSide, int(first), count,
                                metrics.data()))
        return sized;
    sized.ascent = metrics[0];
    sized.lineHeight = metrics[1];
    std::vector<int> boxes(4 * std::size_t(count));
    std::vector<int> targets(std::size_t(count), 0);
    for (std::size_t i = 0; i < std::size_t(count); ++i) {
        const float* m = &metrics[2 + 5 * i];
        GlyphBitmap& g = sized.glyphs[i];
        g.advance = std::isfinite(m[4]) ? m[4] : 0.0f;
        if (!(m[0] > 0.0f && m[1] > 0.0f)) continue;
        g.width = int(m[0]);
        g.rows = int(m[1]);
        g.left = std::clamp(int(m[2]), -kMaxGlyphSide, kMaxGlyphSide);
        g.top = std::clamp(int(m[3]), -kMaxGlyphSide, kMaxGlyphSide);
        g.coverage.assign(std::size_t(g.width) * std::size_t(g.rows), 0);
        boxes[4 * i] = g.width;
        boxes[4 * i + 1] = g.rows;
        boxes[4 * i + 2] = g.left;
        boxes[4 * i + 3] = g.top;
        targets[i] = int(reinterpret_cast<std::uintptr_t>(g.coverage.data()));
    }
    if (!tress_web_font_draw(impl_->handle, pixelSize, int(first), count, boxes.data(),
                             targets.data())) {
        for (GlyphBitmap& g : sized.glyphs)
            g.width = g.rows = 0;
    }
    return sized;
}

}  // namespace engine
