#include "content/art/shape_builder.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kCapSegments = 12;  // outline points of a half circle on capsules and strokes

void Bounds2D(std::span<const Vector2> pts, float& yTop, float& yBottom) {
    yTop = -1e30f;
    yBottom = 1e30f;
    for (const Vector2& p : pts) {
        yTop = std::max(yTop, p.y);
        yBottom = std::min(yBottom, p.y);
    }
}

Vector2 Perp(Vector2 d) {
    return {-d.y, d.x};
}

// Twice the signed area of triangle a, b, c: positive when counter-clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Every corner turns the same way (straight runs and repeated points allowed).
bool IsConvex(std::span<const Vector2> outline) {
    const std::size_t n = outline.size();
    bool left = false, right = false;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = Turn(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
        left = left || t > 1e-9f;
        right = right || t < -1e-9f;
    }
    return !(left && right);
}

float SignedArea(std::span<const Vector2> outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& p = outline[i];
        const Vector2& q = outline[(i + 1) % outline.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return 0.5f * area;
}

}  // namespace

// --- filled shapes

void ShapeBuilder::Ellipse(Vector2 center, Vector2 radii, Fill fill, float z) {
    auto outline = EllipseOutline(center, radii);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::Capsule(Vector2 a, Vector2 b, float radius, Fill fill, float z) {
    auto outline = CapsuleOutline(a, b, radius);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::RoundedRect(Vector2 center, Vector2 size, float corner, Fill fill, float z) {
    auto outline = RoundedRectOutline(center, size, corner);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::Polygon(std::span<const Vector2> outline, Fill fill, float z) {
    FillOutline(outline, fill, z);
}

void ShapeBuilder::Band(std::span<const Vector2> inner, std::span<const Vector2> outer, Fill fill,
                        float z) {
    const std::size_t n = inner.size();
    if (n < 3 || outer.size() != n) return;
    float yTop, yBottom;
    Bounds2D(outer, yTop, yBottom);
    // Winds like the outlines (as a fill of them would), so culling treats it the same.
    const float turn = SignedArea(outer) >= 0.0f ? 1.0f : -1.0f;
    const std::uint32_t first = std::uint32_t(mesh_.vertices.size());
    for (std::size_t k = 0; k < n; ++k) {
        AddVertex(inner[k], z, Shade(fill, inner[k].y, yTop, yBottom));
        AddVertex(outer[k], z, Shade(fill, outer[k].y, yTop, yBottom));
    }
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        const std::uint32_t in0 = first + 2 * std::uint32_t(k), out0 = in0 + 1;
        const std::uint32_t in1 = first + 2 * std::uint32_t(next), out1 = in1 + 1;
        // Of the quad's two diagonals, the one inside it (a sharp bend makes the quad concave).
        const bool alongIn0 = Turn(inner[k], outer[k], outer[next]) * turn >= 0.0f &&
                              Turn(inner[k], outer[next], inner[next]) * turn >= 0.0f;
        if (alongIn0)
            mesh_.triangles.insert(mesh_.triangles.end(), {in0, out0, out1, in0, out1, in1});
        else
            mesh_.triangles.insert(mesh_.triangles.end(), {in0, out0, in1, out0, out1, in1});
    }
}

void ShapeBuilder::Stroke(std::span<const Vector2> points, float thickness, Fill fill, float z) {
    if (points.empty()) return;
    float yTop, yBottom;
    Bounds2D(points, yTop, yBottom);
    float h = thickness * 0.5f;
    yTop += h;
    yBottom -= h;
    // A quad per segment with a disc at every joint: round caps and round elbows in one rule.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 d = engine::Normalized(points[i + 1] - points[i]);
        if (d == Vector2(0.0f)) continue;
        Vector2 n = Perp(d) * h;
        Vector2 q[4] = {points[i] + n, points[i] - n, points[i + 1] - n, points[i + 1] + n};
        std::uint32_t base = 0;
        for (int k = 0; k < 4; ++k) {
            std::uint32_t idx = AddVertex(q[k], z, Shade(fill, q[k].y, yTop, yBottom));
            if (k == 0) base = idx;
        }
        mesh_.triangles.insert(mesh_.triangles.end(),
                               {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    for (const Vector2& p : points) {
        auto disc = EllipseOutline(p, {h, h}, 0.0f, 360.0f, 2 * kCapSegments);
        const auto first = std::uint32_t(mesh_.vertices.size());
        for (const Vector2& v : disc)
            AddVertex(v, z, Shade(fill, v.y, yTop, yBottom));
        FillConvex(first, std::uint32_t(disc.size()));
    }
}

void ShapeBuilder::Arc(Vector2 center, Vector2 radii, float fromDeg, float toDeg, float thickness,
                       Fill fill, float z) {
    int segments = std::max(4, int(std::abs(toDeg - fromDeg) / 360.0f * kSegments));
    std::vector<Vector2> pts;
    pts.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        float a = engine::Radians(fromDeg + (toDeg - fromDeg) * float(i) / float(segments));
        pts.push_back(center + Vector2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    Stroke(pts, thickness, fill, z);
}

// --- rimmed shapes
// The rim is only a band round the fill, not a whole grown shape under it: its outer edge is
// the grown shape's, and its inner edge is tucked a little under the fill, so that even under a
// perspective camera (where the rim, lying kRimDepth further back, shrinks a hair towards the
// view's centre) it meets the fill without a gap. Same pixels as before, fewer written twice.

void ShapeBuilder::RimmedEllipse(Vector2 center, Vector2 radii, Fill fill, Rim rim, float z) {
    auto outline = EllipseOutline(center, radii);
    RimBand(outline, EllipseOutline(center, radii + Vector2(rim.width)), rim, z);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::RimmedCapsule(Vector2 a, Vector2 b, float radius, Fill fill, Rim rim, float z) {
    auto outline = CapsuleOutline(a, b, radius);
    RimBand(outline, CapsuleOutline(a, b, radius + rim.width), rim, z);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::RimmedRoundedRect(Vector2 center, Vector2 size, float corner, Fill fill, Rim rim,
                                     float z) {
    auto outline = RoundedRectOutline(center, size, corner);
    RimBand(outline,
            RoundedRectOutline(center, size + Vector2(2.0f * rim.width), corner + rim.width), rim,
            z);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::RimmedPolygon(std::span<const Vector2> outline, Fill fill, Rim rim, float z) {
    RimBand(outline, Grow(outline, rim.width), rim, z);
    FillOutline(outline, fill, z);
}

void ShapeBuilder::RimmedStroke(std::span<const Vector2> points, float thickness, Fill fill,
                                Rim rim, float z) {
    // A stroke's outline is a union of quads and discs: its rim stays a wider stroke behind.
    Stroke(points, thickness + 2.0f * rim.width, rim.color, z - kRimDepth);
    Stroke(points, thickness, fill, z);
}

// --- outlines

std::vector<Vector2> ShapeBuilder::EllipseOutline(Vector2 center, Vector2 radii, float fromDeg,
                                                  float toDeg, int segments) {
    bool closed = std::abs(toDeg - fromDeg) >= 360.0f;
    int count = closed ? segments : segments + 1;
    std::vector<Vector2> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        float a = engine::Radians(fromDeg + (toDeg - fromDeg) * float(i) / float(segments));
        out.push_back(center + Vector2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    return out;
}

std::vector<Vector2> ShapeBuilder::CapsuleOutline(Vector2 a, Vector2 b, float radius) {
    Vector2 d = engine::Normalized(b - a);
    if (d == Vector2(0.0f)) d = {1, 0};
    float base = engine::Degrees(std::atan2(d.y, d.x));
    auto capB = EllipseOutline(b, {radius, radius}, base - 90.0f, base + 90.0f, kCapSegments);
    auto capA = EllipseOutline(a, {radius, radius}, base + 90.0f, base + 270.0f, kCapSegments);
    capB.insert(capB.end(), capA.begin(), capA.end());
    return capB;
}

std::vector<Vector2> ShapeBuilder::RoundedRectOutline(Vector2 center, Vector2 size, float corner) {
    Vector2 half = size * 0.5f;
    corner = engine::Clamp(corner, 0.0f, std::min(half.x, half.y));
    Vector2 inner = half - Vector2(corner);
    const Vector2 corners[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vector2> out;
    out.reserve(4 * (kCapSegments / 2 + 1));
    for (int c = 0; c < 4; ++c) {
        auto arc = EllipseOutline(center + corners[c], {corner, corner}, 90.0f * c, 90.0f * (c + 1),
                                  kCapSegments / 2);
        out.insert(out.end(), arc.begin(), arc.end());
    }
    return out;
}

std::vector<Vector2> ShapeBuilder::Grow(std::span<const Vector2> outline, float d) {
    std::vector<Vector2> out;
    std::size_t n = outline.size();
    out.reserve(n);
    // Orientation decides which side is "out".
    float side = SignedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
        Vector2 n1 = -Perp(engine::Normalized(cur - prev)) * side;
        Vector2 n2 = -Perp(engine::Normalized(next - cur)) * side;
        Vector2 nrm = engine::Normalized(n1 + n2);
        float cosHalf = std::max(0.3f, glm::dot(nrm, n1));
        out.push_back(cur + nrm * (d / cosHalf));
    }
    return out;
}

std::shared_ptr<engine::Mesh> ShapeBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(mesh_));
    mesh->name = std::move(name);
    mesh->normals.assign(mesh->vertices.size(), Vector3(0, 0, 1));
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    mesh_ = engine::Mesh();
    return mesh;
}

// --- helpers

void ShapeBuilder::RimBand(std::span<const Vector2> outline, std::span<const Vector2> grown,
                           const Rim& rim, float z) {
    // Half a rim width under the fill (less on tiny shapes), each point towards the fan's centre.
    Vector2 centroid(0.0f);
    for (const Vector2& p : outline)
        centroid += p;
    centroid /= float(std::max<std::size_t>(outline.size(), 1));
    std::vector<Vector2> tucked(outline.begin(), outline.end());
    for (Vector2& p : tucked) {
        const float distance = glm::length(p - centroid);
        if (distance > 0.0f)
            p -= (p - centroid) * (std::min(0.5f * rim.width, 0.5f * distance) / distance);
    }
    Band(tucked, grown, rim.color, z - kRimDepth);
}

void ShapeBuilder::FillOutline(std::span<const Vector2> outline, Fill fill, float z) {
    if (outline.size() < 3) return;
    float yTop, yBottom;
    Bounds2D(outline, yTop, yBottom);
    if (IsConvex(outline)) {
        const auto first = std::uint32_t(mesh_.vertices.size());
        for (const Vector2& p : outline)
            AddVertex(p, z, Shade(fill, p.y, yTop, yBottom));
        FillConvex(first, std::uint32_t(outline.size()));
        return;
    }
    // A star-shaped outline that is not convex: only its centre sees every corner.
    Vector2 centroid(0.0f);
    for (const Vector2& p : outline)
        centroid += p;
    centroid /= float(outline.size());
    std::uint32_t c = AddVertex(centroid, z, Shade(fill, centroid.y, yTop, yBottom));
    std::uint32_t first = std::uint32_t(mesh_.vertices.size());
    for (const Vector2& p : outline)
        AddVertex(p, z, Shade(fill, p.y, yTop, yBottom));
    std::uint32_t n = std::uint32_t(outline.size());
    for (std::uint32_t k = 0; k < n; ++k)
        mesh_.triangles.insert(mesh_.triangles.end(), {c, first + k, first + (k + 1) % n});
}

void ShapeBuilder::FillConvex(std::uint32_t first, std::uint32_t n) {
    // Cut off every other corner as a small triangle, then do the same to the polygon of the
    // corners left, until one triangle remains: the inside ends up in a few large triangles and
    // the short edges stay near the outline. A fan from the centre would run n long, thin
    // triangles through the middle instead, and a software rasteriser shades every block of
    // pixels an edge crosses once for each triangle touching it (measured: 6-8 % of the salon
    // frame's CPU time).
    std::vector<std::uint32_t>& ring = ring_;
    ring.resize(n);
    for (std::uint32_t k = 0; k < n; ++k)
        ring[k] = first + k;
    while (ring.size() >= 3) {
        const std::size_t m = ring.size();
        if (m == 3) {
            mesh_.triangles.insert(mesh_.triangles.end(), {ring[0], ring[1], ring[2]});
            break;
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k + 1 < m; k += 2) {
            mesh_.triangles.insert(mesh_.triangles.end(),
                                   {ring[k], ring[k + 1], ring[(k + 2) % m]});
            ring[kept++] = ring[k];
        }
        // An odd ring keeps its last corner too: no triangle was cut at it.
        if (m % 2 == 1) ring[kept++] = ring[m - 1];
        ring.resize(kept);
    }
}

std::uint32_t ShapeBuilder::AddVertex(Vector2 p, float z, Color32 c) {
    mesh_.vertices.emplace_back(p.x, p.y, z);
    mesh_.colors32.push_back(c);
    mesh_.uv.emplace_back(0.0f, 0.0f);
    return std::uint32_t(mesh_.vertices.size() - 1);
}

Color32 ShapeBuilder::Shade(const Fill& fill, float y, float yTop, float yBottom) const {
    if (fill.top == fill.bottom || yTop <= yBottom) return fill.top;
    return Color32::Lerp(fill.top, fill.bottom, (yTop - y) / (yTop - yBottom));
}

}  // namespace content
