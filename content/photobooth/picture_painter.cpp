/*
 * Paints a picture into a pixel buffer in memory and turns it into a texture at the end.
 * Coordinates are in pixels with y growing upwards, row 0 being the bottom one. The soft-edged
 * shapes measure how far a pixel's centre lies from their edge, turn that into a coverage and mix
 * their colour in through one shared blend. Later shapes cover earlier ones, so the background
 * gradient has to come first.
 */
#include "content/photobooth/picture_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture2d.h"

namespace content {

using engine::Color32;
using engine::Vector2;

namespace {

// Distance is in pixels, negative inside. A pixel centred on the edge gets 0.5, one half a pixel
// inside gets 1 and one half a pixel outside gets 0, which makes a one-pixel soft edge.
float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t measures to the nearer end when p lies beyond the segment. Two equal corners give
    // length 0, where t = 0 avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

}  // namespace

PicturePainter::PicturePainter(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

// Overwrites every pixel without blending, so anything painted before is lost.
void PicturePainter::VerticalGradient(Color32 top, Color32 bottom) {
    for (int y = 0; y < height_; ++y) {
        // The last row reaches exactly the top colour. The max keeps a one-row picture from
        // dividing by zero; it gets the bottom colour.
        const Color32 c = Color32::Lerp(bottom, top, float(y) / float(std::max(1, height_ - 1)));
        std::fill_n(&pixels_[std::size_t(y) * std::size_t(width_)], width_, c);
    }
}

void PicturePainter::Blend(int x, int y, Color32 color, float coverage) {
    // Pixels outside the picture are dropped here, so a caller with a stray coordinate cannot
    // write past the buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Color32& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    const float a = coverage * float(color.a) / 255.0f;
    auto mix = [a](std::uint8_t d, std::uint8_t s) {
        return std::uint8_t(std::lround(float(d) + (float(s) - float(d)) * a));
    };
    // The colour's alpha has already gone into the mix; the stored pixel is made opaque.
    p = Color32(mix(p.r, color.r), mix(p.g, color.g), mix(p.b, color.b), 255);
}

void PicturePainter::Disc(Vector2 c, float r, Color32 color) {
    // The box is a pixel larger than the disc to hold the soft edge, then cut to the picture, so a
    // disc may lie partly or wholly outside. With centre (10, 10) and r 3, pixel (12, 9) is 2.55
    // away and gets coverage 0.95.
    const int x0 = int(std::floor(c.x - r - 1)), x1 = int(std::ceil(c.x + r + 1));
    const int y0 = int(std::floor(c.y - r - 1)), y1 = int(std::ceil(c.y + r + 1));
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x)
            Blend(x, y, color, Coverage(glm::length(Vector2(x + 0.5f, y + 0.5f) - c) - r));
}

void PicturePainter::Ring(Vector2 c, float r, float thickness, Color32 color) {
    const float outer = r + thickness * 0.5f;
    const int x0 = int(std::floor(c.x - outer - 1)), x1 = int(std::ceil(c.x + outer + 1));
    const int y0 = int(std::floor(c.y - outer - 1)), y1 = int(std::ceil(c.y + outer + 1));
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
            // Distance from the circle's line, inwards or outwards alike, so r is the middle of
            // the stroke: r 20 with thickness 4 covers 18 to 22.
            const float d = std::abs(glm::length(Vector2(x + 0.5f, y + 0.5f) - c) - r);
            Blend(x, y, color, Coverage(d - thickness * 0.5f));
        }
}

// The two points only give the line's place and direction: the band is not cut off at them but
// crosses the whole picture. They must differ, since a zero vector cannot be normalized.
void PicturePainter::Band(Vector2 a, Vector2 b, float width, Color32 color) {
    const Vector2 dir = glm::normalize(b - a);
    const Vector2 normal(-dir.y, dir.x);
    const float reach = width * 0.5f + 1.0f;
    for (int y = 0; y < height_; ++y) {
        // Only the stretch of the row within reach of the band's middle line.
        const float rowOffset = (y + 0.5f - a.y) * normal.y;
        int x0 = 0, x1 = width_ - 1;
        // Solves for the x where the distance to the line is -reach and +reach. An upright line at
        // x 10 with width 4 has reach 3, giving 6.5 and 12.5, so columns 6 to 13 are visited.
        // Near-level lines would divide by almost zero, so their rows are taken whole or skipped.
        if (std::abs(normal.x) > 1e-4f) {
            const float e0 = (-reach - rowOffset) / normal.x + a.x - 0.5f;
            const float e1 = (reach - rowOffset) / normal.x + a.x - 0.5f;
            x0 = std::max(0, int(std::floor(std::min(e0, e1))));
            x1 = std::min(width_ - 1, int(std::ceil(std::max(e0, e1))));
        } else if (std::abs(rowOffset) > reach) {
            continue;
        }
        for (int x = x0; x <= x1; ++x) {
            const float d = std::abs(glm::dot(Vector2(x + 0.5f, y + 0.5f) - a, normal));
            Blend(x, y, color, Coverage(d - width * 0.5f));
        }
    }
}

void PicturePainter::Polygon(std::span<const Vector2> outline, Color32 color) {
    if (outline.size() < 3) return;
    Vector2 lo = outline[0], hi = outline[0];
    for (Vector2 p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (int y = std::max(0, int(lo.y) - 1); y <= std::min(height_ - 1, int(hi.y) + 1); ++y)
        for (int x = std::max(0, int(lo.x) - 1); x <= std::min(width_ - 1, int(hi.x) + 1); ++x) {
            const Vector2 p(x + 0.5f, y + 0.5f);
            bool inside = false;
            float d = 1e9f;
            // j trails i by one and starts at the last corner, so the outline closes itself.
            for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const Vector2 a = outline[i], b = outline[j];
                // Counts the edges crossed to the right of p; an odd count means inside, whichever
                // way the outline winds. Using the same strict comparison for both ends counts a
                // shared corner once and skips level edges, which would divide by zero.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
                d = std::min(d, SegmentDistance(p, a, b));
            }
            Blend(x, y, color, Coverage(inside ? -d : d));
        }
}

void PicturePainter::Star(Vector2 c, float outer, float inner, int points, float degrees,
                          Color32 color) {
    std::vector<Vector2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // The added 90 degrees makes the first tip point up when degrees is 0; positive values
        // turn the star counterclockwise.
        const float a = glm::radians(degrees + 90.0f) + float(i) * glm::pi<float>() / float(points);
        const float r = i % 2 ? inner : outer;
        outline.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    Polygon(outline, color);
}

void PicturePainter::Ellipse(Vector2 c, Vector2 radii, float degrees, Color32 color) {
    const float turn = glm::radians(degrees), cs = std::cos(turn), sn = std::sin(turn);
    // The longer radius bounds the ellipse at any angle, so the box need not follow the turn.
    const float reach = std::max(radii.x, radii.y) + 1.0f;
    const float scale = std::min(radii.x, radii.y);
    const int x0 = std::max(0, int(std::floor(c.x - reach))),
              x1 = std::min(width_ - 1, int(c.x + reach));
    const int y0 = std::max(0, int(std::floor(c.y - reach))),
              y1 = std::min(height_ - 1, int(c.y + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Into the ellipse's own frame; the distance is close enough for a one-pixel edge.
            const Vector2 d(x + 0.5f - c.x, y + 0.5f - c.y);
            const Vector2 local(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
            // k is 1 on the edge, and both radii must be above zero. Scaling by the shorter one is
            // exact along the short axis; with radii 20 and 10, a point one pixel past the long
            // end measures only 0.5, so that end looks softer.
            const float k = glm::length(local / radii);
            Blend(x, y, color, Coverage((k - 1.0f) * scale));
        }
}

// Only reads the buffer, so painting can go on afterwards and another call makes a new texture.
std::shared_ptr<engine::Texture2D> PicturePainter::Finish(const char* name) const {
    auto texture = std::make_shared<engine::Texture2D>(width_, height_);
    texture->name = name;
    texture->SetPixels32(pixels_);
    texture->Apply();
    return texture;
}

}  // namespace content
