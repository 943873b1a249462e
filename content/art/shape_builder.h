#pragma once
// ShapeBuilder: the paper cut-out shapes every asset is made of — ellipses, circles, capsules,
// rounded rectangles, star-shaped polygons and round-capped strokes — filled with vertex colours
// (flat or a two-stop vertical gradient), flat in z, appended to one engine::Mesh.
// "Rimmed" variants give it the soft darker rim: the outline grown by the rim width, kRimDepth
// further from the viewer, drawn as a band round the fill rather than a whole shape under it (a
// software rasteriser pays for every covered pixel). Deterministic; allocates only while building.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content {

// Two-stop vertical gradient over the shape's own height; top == bottom is a flat fill.
struct Fill {
    engine::Color32 top;
    engine::Color32 bottom;
    Fill(engine::Color32 flat) : top(flat), bottom(flat) {}  // NOLINT: a colour is a flat fill
    Fill(engine::Color32 t, engine::Color32 b) : top(t), bottom(b) {}
};

// A rim: how much the outline grows and its colour.
struct Rim {
    float width = 0.02f;  // world units
    engine::Color32 color;
};

class ShapeBuilder {
public:
    static constexpr float kRimDepth = 0.002f;  // rim sits this far behind its shape
    static constexpr int kSegments = 48;        // outline points of a full ellipse

    // --- filled shapes; z is the layer (+z towards the viewer)
    void Ellipse(engine::Vector2 center, engine::Vector2 radii, Fill fill, float z);
    void Circle(engine::Vector2 center, float radius, Fill fill, float z) {
        Ellipse(center, {radius, radius}, fill, z);
    }
    // A stadium between two centres.
    void Capsule(engine::Vector2 a, engine::Vector2 b, float radius, Fill fill, float z);
    void RoundedRect(engine::Vector2 center, engine::Vector2 size, float corner, Fill fill,
                     float z);
    // Any outline that is star-shaped about its centroid (convex shapes, blobs, half-discs).
    void Polygon(std::span<const engine::Vector2> outline, Fill fill, float z);
    // The band between two closed outlines of the same length, point k of one facing point k of
    // the other (an outline and its grown copy: rims, frames round a glass or a picture).
    void Band(std::span<const engine::Vector2> inner, std::span<const engine::Vector2> outer,
              Fill fill, float z);
    // A thick polyline with round caps (brows, smiles, lash lines, glasses).
    void Stroke(std::span<const engine::Vector2> points, float thickness, Fill fill, float z);
    // A stroke along an elliptic arc, degrees counter-clockwise from +x.
    void Arc(engine::Vector2 center, engine::Vector2 radii, float fromDeg, float toDeg,
             float thickness, Fill fill, float z);

    // --- the same with a soft darker rim behind
    void RimmedEllipse(engine::Vector2 center, engine::Vector2 radii, Fill fill, Rim rim, float z);
    void RimmedCapsule(engine::Vector2 a, engine::Vector2 b, float radius, Fill fill, Rim rim,
                       float z);
    void RimmedRoundedRect(engine::Vector2 center, engine::Vector2 size, float corner, Fill fill,
                           Rim rim, float z);
    void RimmedPolygon(std::span<const engine::Vector2> outline, Fill fill, Rim rim, float z);
    void RimmedStroke(std::span<const engine::Vector2> points, float thickness, Fill fill, Rim rim,
                      float z);

    // --- outlines, shared by the fills above and by callers that shape their own polygons
    static std::vector<engine::Vector2> EllipseOutline(engine::Vector2 center,
                                                       engine::Vector2 radii, float fromDeg = 0.0f,
                                                       float toDeg = 360.0f,
                                                       int segments = kSegments);
    static std::vector<engine::Vector2> CapsuleOutline(engine::Vector2 a, engine::Vector2 b,
                                                       float radius);
    static std::vector<engine::Vector2> RoundedRectOutline(engine::Vector2 center,
                                                           engine::Vector2 size, float corner);
    // Grows a closed outline by d along its vertex normals (convex or gently concave outlines).
    static std::vector<engine::Vector2> Grow(std::span<const engine::Vector2> outline, float d);

    int vertexCount() const { return int(mesh_.vertices.size()); }
    // Hands over the mesh built so far (bounds computed, normals facing the viewer).
    std::shared_ptr<engine::Mesh> Finish(std::string name);

private:
    // Fills an outline star-shaped about its centroid: convex ones corner by corner, others as a
    // fan from the centroid.
    void FillOutline(std::span<const engine::Vector2> outline, Fill fill, float z);
    // Triangles for the convex outline of n vertices from `first` on.
    void FillConvex(std::uint32_t first, std::uint32_t n);
    void RimBand(std::span<const engine::Vector2> outline, std::span<const engine::Vector2> grown,
                 const Rim& rim, float z);
    std::uint32_t AddVertex(engine::Vector2 p, float z, engine::Color32 c);
    engine::Color32 Shade(const Fill& fill, float y, float yTop, float yBottom) const;

    engine::Mesh mesh_;
    std::vector<std::uint32_t> ring_;  // FillConvex's corners still to cut
};

}  // namespace content
