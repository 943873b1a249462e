#pragma once
// HairAtlas: the strand texture, drawn by code. 32 x 8 cells: row 0 holds curl frames 0..31 and
// row 1 curl frames 32..63 (straight to tight coils), rows 2 and 3 frizz frames 64..127 (straight
// to a wild zig-zag), and a strip 1/32 tall along the bottom holds the stubble frames. Shapes are
// white and grey with soft, anti-aliased edges so that the ribbon's vertex colours tint them; the
// texel at (0, 0) is transparent (invisible strands sample it).
#include <atomic>
#include <cstdint>
#include <future>
#include <vector>

#include "engine/core/math.h"

namespace content {

class HairAtlas {
public:
    static constexpr int kCellWidth = 32;    // pixels
    static constexpr int kCellHeight = 128;  // pixels
    static constexpr int kWidth = 32 * kCellWidth;
    static constexpr int kHeight = 8 * kCellHeight;
    static constexpr int kStubbleHeight = kHeight / 32;

    // Draws the whole atlas (deterministic; about 1024 x 1024 pixels, tens of milliseconds).
    static HairAtlas Make();
    // Where the build keeps the atlas it drew, under the game's data folder.
    static constexpr const char* kBakedFile = "Textures/hair_atlas.png";
    // The atlas the build drew, read from the data folder; empty (no pixels) when there is none
    // or it does not read as an atlas.
    static HairAtlas ReadBaked();
    // Start-up: begins drawing the atlas on a worker thread while the window opens, unless the
    // build drew it.
    static void PrepareInBackground();
    // The atlas begun by PrepareInBackground (waiting for it to finish), else the build's, else
    // one drawn now. Main thread only.
    static HairAtlas TakePrepared();

    // Pixel at x, y with y = 0 the bottom row (texture coordinate v = 0), as GL uploads it.
    engine::Color32 At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }

    int width = kWidth;
    int height = kHeight;
    std::vector<engine::Color32> pixels;  // bottom row first

private:
    // Make, stopping early (an unfinished atlas) once cancel is set.
    static HairAtlas Draw(const std::atomic<bool>* cancel);
};

}  // namespace content
