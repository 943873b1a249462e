/*
 * Builds flat, vertex-coloured meshes in the z = 0 plane, a new one for each call. The rounded
 * rectangle and the ellipse only work out an outline around the origin, and a shared fan builder
 * turns it into triangles. The ribbon makes its own strip, rising from y = 0, and also ties its
 * vertices to bones. Normals and bounds are computed last, once the vertices and triangles they
 * depend on are in place.
 */
#include "shapes.h"

#include <cmath>
#include <vector>

namespace content {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

// Fills a convex outline (counter-clockwise) as a fan from its centre, coloured by height.
std::shared_ptr<engine::Mesh> Fan(const std::vector<Vector2>& outline, Color32 top,
                                  Color32 bottom) {
    // Reads the first point unchecked, so the outline must not be empty.
    float lo = outline[0].y, hi = outline[0].y;
    for (auto& p : outline) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    auto colorAt = [&](float y) {
        // An outline with no height takes the halfway colour instead of dividing by zero.
        return Color32::Lerp(bottom, top, hi > lo ? (y - lo) / (hi - lo) : 0.5f);
    };
    auto mesh = std::make_shared<engine::Mesh>();
    // The hub is the origin, not an average of the points, so the outline has to surround the
    // origin.
    mesh->vertices.push_back({0, 0, 0});
    mesh->colors32.push_back(colorAt((lo + hi) * 0.5f));
    mesh->uv.push_back({0.5f, 0.5f});
    for (auto& p : outline) {
        mesh->vertices.push_back({p.x, p.y, 0});
        mesh->colors32.push_back(colorAt(p.y));
        mesh->uv.push_back({0.5f, 0.5f});
    }
    const auto n = std::uint32_t(outline.size());
    // Outline point i is vertex i + 1, after the hub. The modulo closes the shape: with four
    // points the last triangle is 0, 4, 1.
    for (std::uint32_t i = 0; i < n; ++i)
        mesh->triangles.insert(mesh->triangles.end(), {0u, 1 + i, 1 + (i + 1) % n});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

// Needs at least one corner segment, as the angle is divided by that count.
std::shared_ptr<engine::Mesh> RoundedRect(float width, float height, float radius, Color32 top,
                                          Color32 bottom, int cornerSegments) {
    // Caps the radius at half the shorter side: a 4 by 2 shape asked for radius 3 gets 1, which
    // makes its short ends half circles.
    radius = std::min(radius, std::min(width, height) * 0.5f);
    const float hx = width * 0.5f - radius, hy = height * 0.5f - radius;
    const Vector2 centres[4] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
    std::vector<Vector2> outline;
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= cornerSegments; ++s) {
            // Corner c sweeps the quarter turn starting at c times 90 degrees, so the order of the
            // centres matters. With four segments, c = 1 and s = 2 give 135 degrees. The straight
            // sides come from joining one corner's end to the next one's start.
            const float a = (float(c) + float(s) / float(cornerSegments)) * engine::kPi * 0.5f;
            outline.push_back(centres[c] + Vector2(std::cos(a), std::sin(a)) * radius);
        }
    return Fan(outline, top, bottom);
}

std::shared_ptr<engine::Mesh> Ellipse(float radiusX, float radiusY, Color32 top, Color32 bottom,
                                      int segments) {
    std::vector<Vector2> outline;
    // Stops short of the full turn, since the fan joins the last point to the first.
    for (int s = 0; s < segments; ++s) {
        const float a = float(s) / float(segments) * 2.0f * engine::kPi;
        outline.push_back({std::cos(a) * radiusX, std::sin(a) * radiusY});
    }
    return Fan(outline, top, bottom);
}

std::shared_ptr<engine::Mesh> Ribbon(float width, float length, int segments, int bones,
                                     Color32 root, Color32 tip) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int k = 0; k <= segments; ++k) {
        const float t = float(k) / float(segments);
        const float half = width * 0.5f * (1.0f - 0.6f * t);  // tapers to the tip
        const Color32 c = Color32::Lerp(root, tip, t);
        // Shares the rows out evenly, each bound wholly to one bone: 7 segments and 4 bones give
        // 0, 0, 1, 1, 2, 2, 3, 3.
        const int bone = std::min(bones - 1, k * bones / (segments + 1));
        // Left before right: the indices below count on row k being vertices 2k and 2k + 1.
        for (float side : {-1.0f, 1.0f}) {
            mesh->vertices.push_back({side * half, t * length, 0});
            mesh->colors32.push_back(c);
            mesh->uv.push_back({t, side > 0 ? 1.0f : 0.0f});
            mesh->boneWeights.push_back({bone, 1.0f});
        }
        // The last row has none above it to join.
        if (k < segments) {
            const auto v = std::uint32_t(2 * k);
            mesh->triangles.insert(mesh->triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content
