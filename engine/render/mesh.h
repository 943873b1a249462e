#pragma once
// Mesh: vertex arrays and triangles. Callers may rewrite the arrays in place every frame (strand
// ribbons do); MarkChanged() tells the renderer to push them to the GPU once before the next draw.
// Sizes of vertices, colors32, uv, normals and boneWeights match when present.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"

namespace engine {

// One bone per vertex: the vertex follows bones[boneIndex] of its SkinnedMeshRenderer.
struct BoneWeight {
    int boneIndex = 0;
    float weight = 1.0f;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;
    ~Mesh();

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Color32> colors32;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;  // three indices per triangle
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;  // per bone: mesh space -> bone space at bind time
    Bounds bounds;

    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();
    // The arrays changed: upload them before the next draw. Allocation-free.
    void MarkChanged() { ++version_; }
    // The box round the vertices as they were last marked changed; recomputed on the first call
    // after a change (the renderer culls by it). `bounds` is what a caller set or asked for.
    const Bounds& VertexBounds() const;
    std::uint64_t version() const { return version_; }
    int vertexCount() const { return int(vertices.size()); }

    mutable GpuHandle gpu;  // render backend only

private:
    std::uint64_t version_ = 1;
    mutable Bounds vertexBounds_;
    mutable std::uint64_t vertexBoundsVersion_ = 0;
};

}  // namespace engine
