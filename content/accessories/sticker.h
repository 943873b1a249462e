#pragma once
// Sticker: the flat way accessories are drawn. Every shape lies in one plane and is laid down
// back to front, each with its soft darker rim first, so that a placed accessory layers with
// its neighbours by its own depth alone and still looks right when it is drawn over everything
// while a finger holds it. Colours come from the palette; alphas stay opaque.
#include <span>

#include "content/art/shape_builder.h"

namespace content {

class Sticker {
public:
    static constexpr float kRim = 0.018f;       // world units at box size
    static constexpr float kRimDarken = 0.32f;  // the rim: the fill's hue, this much darker
    static constexpr float kLift = 0.05f;       // the plane the shapes lie in, local z

    explicit Sticker(ShapeBuilder& s) : s_(s) {}

    void Ellipse(engine::Vector2 c, engine::Vector2 r, Fill fill);
    void Circle(engine::Vector2 c, float r, Fill fill) { Ellipse(c, {r, r}, fill); }
    void Capsule(engine::Vector2 a, engine::Vector2 b, float r, Fill fill);
    void RoundedRect(engine::Vector2 c, engine::Vector2 size, float corner, Fill fill);
    void Polygon(std::span<const engine::Vector2> outline, Fill fill);
    void Stroke(std::span<const engine::Vector2> points, float thickness, Fill fill);
    void Arc(engine::Vector2 c, engine::Vector2 r, float fromDeg, float toDeg, float thickness,
             Fill fill);
    // A soft white glint: no rim, it sits on the shape below.
    void Glint(engine::Vector2 a, engine::Vector2 b, float r);
    void Dot(engine::Vector2 c, float r, engine::Color32 color);  // no rim

    // Outlines of the shapes that read best as stickers.
    static std::vector<engine::Vector2> Star(engine::Vector2 c, float outer, float inner,
                                             int points = 5, float turnDeg = 90.0f);
    static std::vector<engine::Vector2> Heart(engine::Vector2 c, float size);

    ShapeBuilder& builder() { return s_; }

private:
    static engine::Color32 RimOf(const Fill& fill);

    ShapeBuilder& s_;
};

}  // namespace content
