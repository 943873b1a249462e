/*
 * Keeps the list of live renderers and works out their draw matrix, world box and mesh.
 * Constructors and destructors edit that list, so creating or destroying a renderer while looping
 * over it breaks the loop.
 */
#include "engine/render/renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

Renderer::Renderer() {
    registryIndex_ = registry_.size();
    registry_.push_back(this);
}

Renderer::~Renderer() {
    // Swap-remove keeps the registry dense without a search.
    Renderer* last = registry_.back();
    registry_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry_.pop_back();
}

Matrix4x4 Renderer::GetDrawMatrix() const {
    return transform()->localToWorldMatrix();
}

Bounds Renderer::bounds() {
    // The mesh is fetched before the matrix because skinning, which this call may run, can change
    // which matrix applies.
    const Mesh* mesh = GetDrawMesh();
    if (!mesh) return Bounds(transform()->position(), Vector3(0.0f));
    const Matrix4x4 m = GetDrawMatrix();
    const Vector3 lo = mesh->bounds.min(), hi = mesh->bounds.max();
    Bounds out(matrix::MultiplyPoint3x4(m, lo), Vector3(0.0f));
    // The bits of i pick a corner, so 5 gives hi.x, lo.y, hi.z; under rotation any of the eight
    // can be the extreme one.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(matrix::MultiplyPoint3x4(m, corner));
    }
    return out;
}

const Mesh* MeshRenderer::GetDrawMesh() {
    MeshFilter* f = filter_.Get();
    if (!f) {
        f = GetComponent<MeshFilter>();
        filter_ = f;
    }
    return f ? f->mesh.get() : nullptr;
}

}  // namespace engine
