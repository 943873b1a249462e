#pragma once
// PixelPainter: the paper cut-out look for interface pictures (cards, buttons, switches) painted
// straight into texture pixels — rounded rectangles, circles and round-capped strokes with soft,
// anti-aliased edges, a soft darker rim and at most a two-stop vertical gradient. Coordinates are
// pixels with y down from the top, as interface layouts count. Deterministic.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace content {

class PixelPainter {
public:
    PixelPainter(int width, int height);  // transparent

    // Shapes, blended over what is there. `top`/`bottom` are the gradient's stops.
    void RoundedRect(float x, float y, float w, float h, float radius, engine::Color32 top,
                     engine::Color32 bottom);
    void RoundedRect(float x, float y, float w, float h, float radius, engine::Color32 fill) {
        RoundedRect(x, y, w, h, radius, fill, fill);
    }
    void Circle(float cx, float cy, float r, engine::Color32 fill);
    // A stroke from a to b with round caps.
    void Stroke(engine::Vector2 a, engine::Vector2 b, float width, engine::Color32 fill);
    // A gear: a disc with `teeth` rounded teeth and a hole.
    void Gear(float cx, float cy, float r, int teeth, engine::Color32 fill);

    // The pixels as a texture (row 0 at the bottom, as textures count).
    std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const;

private:
    template <typename Distance>
    void Fill(float x0, float y0, float x1, float y1, Distance distance, engine::Color32 top,
              engine::Color32 bottom);
    void Blend(int x, int y, engine::Color32 c, float coverage);

    int width_, height_;
    std::vector<engine::Color> pixels_;  // top row first, straight alpha
};

}  // namespace content
