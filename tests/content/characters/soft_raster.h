#pragma once
// A small software rasteriser for looking at cut-out characters in tests before (and besides)
// the GLES renderer: draws every active shape mesh under a root, back to front by z, with
// vertex colours and alpha, 2x2 supersampled, and writes a PNG.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace tests {

struct RasterView {
    float left = -1.6f, right = 1.6f, bottom = -2.0f, top = 1.4f;  // world units
    int width = 320, height = 340;                                 // pixels
    engine::Color32 background{0xF6, 0xD6, 0xC8};
    float strandPreviewLength = 0.0f;  // > 0 draws each strand placeholder as a ribbon this long
};

struct RasterImage {
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;  // top row first
    engine::Color32 At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool WritePng(const std::string& path) const;
};

RasterImage Rasterize(engine::GameObject* root, const RasterView& view);
// Puts images side by side (same height) into one strip.
RasterImage Strip(const std::vector<RasterImage>& images);

}  // namespace tests
