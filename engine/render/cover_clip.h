#pragma once
// Cover clipping: an opaque shape that surely fills a rectangle of the screen (the tools table's
// top, the mirror) hides everything drawn wholly behind it there. The depth test would reject
// those fragments, but a software rasteriser pays for every covered pixel before it rejects
// one; a draw clipped to the part its covers leave open never gets them. The picture does not
// change: a cover only clips pixels whose centres lie inside it, a pixel in from its edges.
#include <array>
#include <span>

namespace engine {

// Pixels [x0, x1) x [y0, y1) of the target, bottom-left origin (as the viewport counts them).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool operator==(const PixelRect&) const = default;
};

// A cover: the pixels it fills, and the farthest depth it has there (normalised device depth,
// -1 near to 1 far).
struct Cover {
    PixelRect pixels;
    float farDepth = 0.0f;
};

// The pixels inside a rectangle of window coordinates that a filled rectangle surely covers:
// those whose centres lie inside it, less a pixel of margin on each side for rounding.
PixelRect PixelsInside(float x0, float y0, float x1, float y1);

// At most this many parts per draw: a cover in the middle of a draw splits it in two.
constexpr int kMaxDrawParts = 2;
using DrawParts = std::array<PixelRect, kMaxDrawParts>;

// What is left of `clip` for a draw whose nearest depth is `nearDepth` once every cover wholly in
// front of it has taken its pixels: a cover across the whole width takes a band off the bottom
// or the top, one across the whole height a band off a side, one across the middle splits the
// part in two. A cover that crosses a part only partly, or a split beyond kMaxDrawParts, leaves
// it as it is (the depth test still hides what is behind). Returns the number of parts written
// to `parts`: 0 when nothing of the draw can be seen.
int VisibleParts(PixelRect clip, float nearDepth, std::span<const Cover> covers, DrawParts& parts);

}  // namespace engine
