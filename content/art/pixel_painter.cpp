/*
 * Shapes are described as signed distances in pixels, negative inside, and turned into coverage.
 * Each shape method hands Fill a bounding box and a distance function; Fill walks the pixels of
 * the box and Blend composites each one over the float canvas. Later shapes therefore cover
 * earlier ones, and ToTexture converts the result to bytes and flips the rows.
 */
#include "content/art/pixel_painter.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::Color32;
using engine::Vector2;

// Both sides are at least one pixel. pixels_ is sized from the clamped members, so it has to stay
// declared after them.
PixelPainter::PixelPainter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(std::size_t(width_) * std::size_t(height_), Color(0, 0, 0, 0)) {}

// Source-over for straight alpha: colours are weighted by alpha, then divided by the resulting
// alpha. An opaque colour at coverage 0.5 on an empty pixel keeps its full colour and gets alpha
// 0.5, so edges gain no dark fringe from the transparent black beneath.
void PixelPainter::Blend(int x, int y, Color32 c32, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Color src(c32);
    const float a = src.a * std::min(coverage, 1.0f);
    Color& dst = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return;
    dst.r = (src.r * a + dst.r * dst.a * (1.0f - a)) / outA;
    dst.g = (src.g * a + dst.g * dst.a * (1.0f - a)) / outA;
    dst.b = (src.b * a + dst.b * dst.a * (1.0f - a)) / outA;
    dst.a = outA;
}

template <typename Distance>
void PixelPainter::Fill(float x0, float y0, float x1, float y1, Distance distance, Color32 top,
                        Color32 bottom) {
    // The soft edge reaches half a pixel past the shape, hence the extra pixel on each side, cut
    // to the canvas.
    const int ix0 = std::max(0, int(std::floor(x0)) - 1);
    const int iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(width_ - 1, int(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, int(std::ceil(y1)) + 1);
    // At least 1, so a shape of no height doesn't divide by zero below.
    const float span = std::max(1.0f, y1 - y0);
    for (int y = iy0; y <= iy1; ++y) {
        const float t = std::clamp((float(y) + 0.5f - y0) / span, 0.0f, 1.0f);
        const Color32 c = Color32(Color::Lerp(Color(top), Color(bottom), t));
        for (int x = ix0; x <= ix1; ++x) {
            // A signed distance in pixels gives a one-pixel soft edge.
            const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            // Coverage is 1 from half a pixel inside, 0.5 on the outline and 0 from half a pixel
            // outside.
            Blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

void PixelPainter::RoundedRect(float x, float y, float w, float h, float radius, Color32 top,
                               Color32 bottom) {
    // A radius above half the shorter side would make the inner half extents hx and hy negative.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    Fill(
        x, y, x + w, y + h,
        [=](float px, float py) {
            const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // Distance to the inner box, less the radius. For 100 x 40 with radius 10, hx is 40;
            // midway up the right edge qx is 10 and qy is -10, giving 10 + 0 - 10 = 0.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        top, bottom);
}

void PixelPainter::Circle(float cx, float cy, float r, Color32 fill) {
    Fill(
        cx - r, cy - r, cx + r, cy + r,
        [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; }, fill, fill);
}

void PixelPainter::Stroke(Vector2 a, Vector2 b, float width, Color32 fill) {
    const float r = width * 0.5f;
    const Vector2 ab = b - a;
    // The floor keeps the division defined when a equals b; t is then 0 and the stroke becomes a
    // round dot.
    const float len2 = std::max(1e-6f, glm::dot(ab, ab));
    Fill(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
        std::max(a.y, b.y) + r,
        [=](float px, float py) {
            const Vector2 p(px, py);
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) - r;
        },
        fill, fill);
}

void PixelPainter::Gear(float cx, float cy, float r, int teeth, Color32 fill) {
    const float body = r * 0.74f, hole = r * 0.3f, toothHalf = r * 0.17f;
    Fill(
        cx - r, cy - r, cx + r, cy + r,
        [=](float px, float py) {
            const float dx = px - cx, dy = py - cy;
            const float dist = std::hypot(dx, dy);
            float d = dist - body;
            // The nearest tooth: a short bar along its spoke, rounded.
            const float step = 6.2831853f / float(teeth);
            // Snapping to the nearest spoke lets one bar stand for all teeth: with 8 teeth the
            // step is 45 degrees, so a pixel at 50 degrees is measured against the spoke at 45.
            const float angle = std::round(std::atan2(dy, dx) / step) * step;
            const float along = dx * std::cos(angle) + dy * std::sin(angle);
            const float across = -dx * std::sin(angle) + dy * std::cos(angle);
            const float qa = std::abs(along - (body + r) * 0.5f) - (r - body) * 0.5f;
            const float qc = std::abs(across) - toothHalf;
            const float tooth = std::hypot(std::max(qa, 0.0f), std::max(qc, 0.0f)) +
                                std::min(std::max(qa, qc), 0.0f) - r * 0.04f;
            // The smaller distance joins tooth and disc; the larger one below then removes the
            // hole from both.
            d = std::min(d, tooth);
            return std::max(d, hole - dist);  // cut the hole
        },
        fill, fill);
}

std::shared_ptr<engine::Texture2D> PixelPainter::ToTexture(const std::string& name) const {
    auto texture = std::make_shared<engine::Texture2D>(width_, height_);
    std::vector<Color32> rows(pixels_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            rows[std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)] =
                Color32(pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]);
    texture->SetPixels32(rows);
    texture->Apply();
    texture->name = name;
    return texture;
}

}  // namespace content
