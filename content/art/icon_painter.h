#pragma once
// IconPainter: flat, anti-aliased icons for the interface canvas, painted into a texture in the
// same look as the scene shapes (round forms, a soft darker rim, palette colours). Coordinates
// are the unit square, (0, 0) bottom left; each layer is painted over the earlier ones.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Texture2D;
}

namespace content {

class IconPainter {
public:
    using Inside = std::function<bool(engine::Vector2)>;

    explicit IconPainter(int size);  // size x size pixels, transparent

    // Only the pixels between from and to (unit square) are asked: a shape's box, which must
    // hold all of it; the default is the whole icon.
    void Paint(const Inside& inside, engine::Color32 color, engine::Vector2 from = {0.0f, 0.0f},
               engine::Vector2 to = {1.0f, 1.0f});
    void Circle(engine::Vector2 centre, float radius, engine::Color32 color);
    void RoundedRect(engine::Vector2 centre, engine::Vector2 size, float corner,
                     engine::Color32 color);
    // A convex outline, counter-clockwise.
    void Polygon(std::span<const engine::Vector2> outline, engine::Color32 color);

    std::shared_ptr<engine::Texture2D> Finish(const char* name);

private:
    int size_;
    std::vector<engine::Color> pixels_;  // straight alpha, bottom row first
};

}  // namespace content
