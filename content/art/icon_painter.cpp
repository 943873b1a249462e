/*
 * Paints shapes into a float pixel buffer by putting a yes/no test to sample points in each pixel
 * and blending the colour in by the share that hit. The circle, rounded rectangle and polygon only
 * supply a test and a bounding box; the general paint call does all the sampling and blending.
 * Layers stack in call order, and finishing copies the buffer without clearing it.
 */
#include "content/art/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture2d.h"

namespace content {

using engine::Vector2;

namespace {
constexpr int kSamples = 4;  // per axis: 16 coverage samples a pixel
}

IconPainter::IconPainter(int size) : size_(size), pixels_(std::size_t(size * size)) {
    // White here weighs nothing in a blend, since the alpha is 0.
    std::fill(pixels_.begin(), pixels_.end(), engine::Color(1, 1, 1, 0));
}

void IconPainter::Paint(const Inside& inside, engine::Color32 color, Vector2 from, Vector2 to) {
    const engine::Color c(color);
    // A pixel is asked 16 times: a shape's box saves most of the icon from being asked at all.
    const auto first = [&](float u) {
        // One spare pixel each side absorbs rounding, and the clamp keeps shapes that overhang the
        // square inside the buffer. At size 64, 0.25 to 0.75 visits pixels 15 to 48.
        return std::clamp(int(std::floor(u * float(size_))) - 1, 0, size_);
    };
    const auto last = [&](float u) {
        return std::clamp(int(std::ceil(u * float(size_))) + 1, 0, size_);
    };
    for (int y = first(from.y); y < last(to.y); ++y) {
        for (int x = first(from.x); x < last(to.x); ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside({(float(x) + (float(sx) + 0.5f) / kSamples) / float(size_),
                                    (float(y) + (float(sy) + 0.5f) / kSamples) / float(size_)});
            if (!hits) continue;
            const float a = c.a * float(hits) / float(kSamples * kSamples);
            engine::Color& d = pixels_[std::size_t(y * size_ + x)];
            const float outA = a + d.a * (1.0f - a);
            // Dividing by outA keeps alpha straight: an opaque colour covering half a clear pixel
            // gives alpha 0.5 and its own undimmed colour.
            auto mix = [&](float s, float dst) { return (s * a + dst * d.a * (1.0f - a)) / outA; };
            d = engine::Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA);
        }
    }
}

void IconPainter::Circle(Vector2 centre, float radius, engine::Color32 color) {
    Paint([=](Vector2 p) { return glm::distance(p, centre) <= radius; }, color,
          centre - Vector2(radius), centre + Vector2(radius));
}

void IconPainter::RoundedRect(Vector2 centre, Vector2 size, float corner, engine::Color32 color) {
    Paint(
        [=](Vector2 p) {
            // Folds p into one quadrant, measured from the corner arc's centre. With size 0.9 and
            // corner 0.19, the right edge's midpoint gives q = (0.19, -0.26), a distance of 0.19,
            // just inside.
            const Vector2 q = glm::abs(p - centre) - (size * 0.5f - Vector2(corner));
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) <=
                   corner;
        },
        color, centre - size * 0.5f, centre + size * 0.5f);
}

void IconPainter::Polygon(std::span<const Vector2> outline, engine::Color32 color) {
    std::vector<Vector2> points(outline.begin(), outline.end());
    Vector2 from(1.0f), to(0.0f);
    for (const Vector2& q : points) {
        from = glm::min(from, q);
        to = glm::max(to, q);
    }
    Paint(
        [points](Vector2 p) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Vector2 a = points[i], b = points[(i + 1) % points.size()];
                // Negative means p lies right of this edge, so a clockwise outline would reject
                // its own interior.
                if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
            }
            return true;
        },
        color, from, to);
}

std::shared_ptr<engine::Texture2D> IconPainter::Finish(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(size_, size_);
    std::vector<engine::Color32> px(pixels_.size());
    // No row flip is needed, as both sides start at the bottom row.
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = engine::Color32(pixels_[i]);
    texture->SetPixels32(px);
    texture->name = name;
    texture->Apply();
    return texture;
}

}  // namespace content
