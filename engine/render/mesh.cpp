/*
 * Derives normals and boxes from the vertex arrays and gives up GPU objects on destruction. The
 * version counter ties it together: MarkChanged raises it, which makes both the uploaded copy and
 * the cached vertex box out of date.
 */
#include "engine/render/mesh.h"

#include "engine/render/graphics.h"

namespace engine {

Mesh::~Mesh() {
    if (gpu.id) Graphics::ReleaseMesh(*this);
}

void Mesh::Clear() {
    vertices.clear();
    colors32.clear();
    uv.clear();
    normals.clear();
    triangles.clear();
    boneWeights.clear();
    bindposes.clear();
    bounds = Bounds();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    // Testing i + 2 skips an incomplete last triangle and cannot wrap round on an empty list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in a shared normal.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        n = Normalized(n);
        if (n == Vector3(0.0f)) n = Vector3(0, 0, 1);  // flat cut-outs face the viewer
    }
    MarkChanged();
}

namespace {

Bounds BoundsOf(const std::vector<Vector3>& vertices) {
    Bounds b;
    if (vertices.empty()) return b;
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace

void Mesh::RecalculateBounds() {
    bounds = BoundsOf(vertices);
}

const Bounds& Mesh::VertexBounds() const {
    // The cache starts at version 0 and the mesh at 1, so the first call computes.
    if (vertexBoundsVersion_ != version_) {
        vertexBounds_ = BoundsOf(vertices);
        vertexBoundsVersion_ = version_;
    }
    return vertexBounds_;
}

}  // namespace engine
