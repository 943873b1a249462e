#pragma once
// PicturePainter: soft-edged flat shapes painted straight into texture pixels, for the pictures
// that are textures rather than meshes (the photo booth's wallpapers). Same look as the mesh
// shapes: flat fills, two-stop gradients, a pixel of anti-aliasing on every edge. Coordinates
// are pixels with y up (row 0 is the bottom, as textures keep it).
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Texture2D;
}

namespace content {

class PicturePainter {
public:
    PicturePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills everything from the bottom colour to the top one.
    void VerticalGradient(engine::Color32 top, engine::Color32 bottom);
    void Disc(engine::Vector2 center, float radius, engine::Color32 color);
    void Ring(engine::Vector2 center, float radius, float thickness, engine::Color32 color);
    // A band between two parallel lines through a and b's direction, `width` pixels wide.
    void Band(engine::Vector2 a, engine::Vector2 b, float width, engine::Color32 color);
    // Any outline that is star-shaped about its centroid, painted with an even-odd test.
    void Polygon(std::span<const engine::Vector2> outline, engine::Color32 color);
    // A star with `points` tips, rotated by `degrees`.
    void Star(engine::Vector2 center, float outer, float inner, int points, float degrees,
              engine::Color32 color);
    // An ellipse turned by `degrees`.
    void Ellipse(engine::Vector2 center, engine::Vector2 radii, float degrees,
                 engine::Color32 color);

    // The painted texture (bilinear, clamped).
    std::shared_ptr<engine::Texture2D> Finish(const char* name) const;

private:
    // Blends color over a pixel by coverage (0..1) times the colour's alpha.
    void Blend(int x, int y, engine::Color32 color, float coverage);

    int width_, height_;
    std::vector<engine::Color32> pixels_;
};

}  // namespace content
