/*
 * Gives each filled shape its rim by drawing it twice in the same plane: first a copy larger by
 * kRim on every side in a darker tone, then the shape itself over it. Callers therefore pass the
 * size without the rim. Glint and Dot draw once, and Star and Heart only return outlines for a
 * polygon call.
 */
#include "content/accessories/sticker.h"

#include <cmath>
#include <vector>

#include "content/art/palette.h"

namespace content {

using engine::Vector2;
namespace pal = palette;

namespace {
// Every shape in one plane, so order alone layers them; the plane stands a little in front of
// the accessory's own depth, which clears the hair tips that rise towards the viewer.
constexpr float kFlat = Sticker::kLift;
}  // namespace

engine::Color32 Sticker::RimOf(const Fill& fill) {
    // Averages the two ends of the fill first, so a shaded shape still gets a rim of one even
    // tone.
    return pal::Darken(pal::Mix(fill.top, fill.bottom, 0.5f), kRimDarken);
}

void Sticker::Ellipse(Vector2 c, Vector2 r, Fill fill) {
    s_.Ellipse(c, r + Vector2(kRim), RimOf(fill), kFlat);
    s_.Ellipse(c, r, fill, kFlat);
}

void Sticker::Capsule(Vector2 a, Vector2 b, float r, Fill fill) {
    s_.Capsule(a, b, r + kRim, RimOf(fill), kFlat);
    s_.Capsule(a, b, r, fill, kFlat);
}

void Sticker::RoundedRect(Vector2 c, Vector2 size, float corner, Fill fill) {
    // Size is a full width and takes the rim twice, the corner radius once, which keeps the rim
    // even around the corners: 0.38 by 0.1 with corner 0.05 becomes 0.416 by 0.136 with 0.068.
    s_.RoundedRect(c, size + Vector2(2.0f * kRim), corner + kRim, RimOf(fill), kFlat);
    s_.RoundedRect(c, size, corner, fill, kFlat);
}

void Sticker::Polygon(std::span<const Vector2> outline, Fill fill) {
    // An outline has no radius to enlarge, so the points themselves are moved outwards.
    const auto grown = ShapeBuilder::Grow(outline, kRim);
    s_.Polygon(grown, RimOf(fill), kFlat);
    s_.Polygon(outline, fill, kFlat);
}

void Sticker::Stroke(std::span<const Vector2> points, float thickness, Fill fill) {
    // Thickness spans both sides of the line, hence two rims.
    s_.Stroke(points, thickness + 2.0f * kRim, RimOf(fill), kFlat);
    s_.Stroke(points, thickness, fill, kFlat);
}

void Sticker::Arc(Vector2 c, Vector2 r, float fromDeg, float toDeg, float thickness, Fill fill) {
    s_.Arc(c, r, fromDeg, toDeg, thickness + 2.0f * kRim, RimOf(fill), kFlat);
    s_.Arc(c, r, fromDeg, toDeg, thickness, fill, kFlat);
}

void Sticker::Glint(Vector2 a, Vector2 b, float r) {
    s_.Capsule(a, b, r, pal::kWhite, kFlat);
}

void Sticker::Dot(Vector2 c, float r, engine::Color32 color) {
    s_.Circle(c, r, color, kFlat);
}

std::vector<Vector2> Sticker::Star(Vector2 c, float outer, float inner, int points, float turnDeg) {
    std::vector<Vector2> out;
    const int n = 2 * points;
    for (int i = 0; i < n; ++i) {
        // Even steps between tips and notches: five points give ten corners 36 degrees apart,
        // starting with a tip at turnDeg.
        const float a = engine::Radians(turnDeg) + 6.2831853f * float(i) / float(n);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(c + r * Vector2(std::cos(a), std::sin(a)));
    }
    return out;
}

std::vector<Vector2> Sticker::Heart(Vector2 c, float size) {
    // The classic parametric heart, scaled to `size` across, centred on its bounding box.
    std::vector<Vector2> out;
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        // Stops one step before the full turn, so the first point is not repeated.
        const float t = 6.2831853f * float(i) / float(kPoints);
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) -
                        2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        // The raw curve runs from about -17 to 12 in y, so adding 2.5 centres it. In x it spans 32
        // units, which makes a heart of size 0.32 about 0.30 wide before its rim.
        out.push_back(c + Vector2(x, y + 2.5f) * (size / 34.0f));
    }
    return out;
}

}  // namespace content
