#include "engine/render/cover_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Depth two layers must be apart for the one behind to be surely rejected: a 24-bit depth
// buffer would round layers closer than a few steps of 2^-24 to the same value.
constexpr float kDepthGap = 1e-5f;

// The pieces of `part` that `c` leaves, or false when it crosses the part only partly.
bool Subtract(const PixelRect& part, const PixelRect& c, PixelRect out[2], int& count) {
    count = 0;
    if (c.x1 <= part.x0 || c.x0 >= part.x1 || c.y1 <= part.y0 || c.y0 >= part.y1) return false;
    if (c.x0 <= part.x0 && c.x1 >= part.x1) {  // across the whole width
        if (c.y0 > part.y0) out[count++] = {part.x0, part.y0, part.x1, c.y0};
        if (c.y1 < part.y1) out[count++] = {part.x0, c.y1, part.x1, part.y1};
        return true;
    }
    if (c.y0 <= part.y0 && c.y1 >= part.y1) {  // across the whole height
        if (c.x0 > part.x0) out[count++] = {part.x0, part.y0, c.x0, part.y1};
        if (c.x1 < part.x1) out[count++] = {c.x1, part.y0, part.x1, part.y1};
        return true;
    }
    return false;
}

}  // namespace

PixelRect PixelsInside(float x0, float y0, float x1, float y1) {
    // Pixel i's centre is i + 0.5: inside when x0 < i + 0.5 < x1.
    const auto first = [](float lo) { return int(std::floor(lo - 0.5f)) + 1 + 1; };
    const auto end = [](float hi) { return int(std::ceil(hi - 0.5f)) - 1; };
    if (!(x1 > x0) || !(y1 > y0)) return {};
    PixelRect r{first(x0), first(y0), end(x1), end(y1)};
    if (r.empty()) return {};
    return r;
}

int VisibleParts(PixelRect clip, float nearDepth, std::span<const Cover> covers, DrawParts& parts) {
    int count = 0;
    if (clip.empty()) return 0;
    parts[count++] = clip;
    // A cover may reach across a part only after another has cut it down (the mirror reaches
    // across the wall only above the table): go round until nothing changes.
    for (bool changed = true; changed && count > 0;) {
        changed = false;
        for (const Cover& cover : covers) {
            if (!(nearDepth > cover.farDepth + kDepthGap) || cover.pixels.empty()) continue;
            for (int i = 0; i < count; ++i) {
                PixelRect left[2];
                int pieces = 0;
                if (!Subtract(parts[std::size_t(i)], cover.pixels, left, pieces)) continue;
                if (count - 1 + pieces > kMaxDrawParts) continue;
                // The part gives way to its pieces (none: all of it is covered).
                parts[std::size_t(i)] = parts[std::size_t(count - 1)];
                --count;
                for (int p = 0; p < pieces; ++p)
                    parts[std::size_t(count++)] = left[p];
                changed = true;
                break;  // the parts moved: the next round takes them up again
            }
        }
    }
    return count;
}

}  // namespace engine
