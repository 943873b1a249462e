/*
 * Poses a mesh by its bones on the CPU and keeps the result until the source mesh or a bone matrix
 * changes. SkinAll and GetDrawMesh both end in Skin, so whichever runs first does the work and the
 * other finds nothing to do. With usable bones the result is in world space and draws with the
 * identity matrix; otherwise it is a plain copy drawn with the transform.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

const Mesh* SkinnedMeshRenderer::GetDrawMesh() {
    if (!sharedMesh) return nullptr;
    Skin();
    return &skinned_;
}

Matrix4x4 SkinnedMeshRenderer::GetDrawMatrix() const {
    return worldSpace_ ? Matrix4x4(1.0f) : transform()->localToWorldMatrix();
}

bool SkinnedMeshRenderer::CollectBoneMatrices() {
    // Raw bone pointers are what callers set; Refs tell us when a bone's object died.
    if (boneRaw_ != bones) {
        boneRaw_ = bones;
        boneRefs_.assign(bones.begin(), bones.end());
        // Zero matrices differ from any real pose, so the comparison below reports a change after
        // the bone list is replaced.
        boneMatrices_.assign(bones.size(), Matrix4x4(0.0f));
    }
    const Mesh& mesh = *sharedMesh;
    bool changed = false;
    for (std::size_t i = 0; i < boneRefs_.size(); ++i) {
        Transform* bone = boneRefs_[i].Get();
        // A bone that has died follows the renderer's own transform, so its vertices stay with the
        // object.
        Matrix4x4 m = bone ? bone->localToWorldMatrix() : transform()->localToWorldMatrix();
        if (i < mesh.bindposes.size()) m = m * mesh.bindposes[i];
        if (m != boneMatrices_[i]) {
            boneMatrices_[i] = m;
            changed = true;
        }
    }
    return changed;
}

void SkinnedMeshRenderer::Skin() {
    if (!sharedMesh) return;
    const Mesh& src = *sharedMesh;
    // Without exactly one weight per vertex the bones are ignored and the mesh is drawn unposed.
    const bool hasBones = !bones.empty() && src.boneWeights.size() == src.vertices.size();
    const bool bonesMoved = hasBones && CollectBoneMatrices();
    const bool meshChanged = source_ != &src || sourceVersion_ != src.version();
    // The last test catches bones being added or removed, which switches between local and world
    // space even when the mesh is the same.
    if (!meshChanged && !bonesMoved && worldSpace_ == hasBones) return;
    if (meshChanged) {
        // Vector assignment keeps capacity, so a steady size allocates nothing.
        skinned_.colors32 = src.colors32;
        skinned_.uv = src.uv;
        skinned_.triangles = src.triangles;
        skinned_.name = src.name;
        source_ = &src;
        sourceVersion_ = src.version();
    }
    worldSpace_ = hasBones;
    skinned_.vertices.resize(src.vertices.size());
    if (hasBones) {
        const std::size_t boneCount = boneMatrices_.size();
        for (std::size_t v = 0; v < src.vertices.size(); ++v) {
            std::size_t b = std::size_t(src.boneWeights[v].boneIndex);
            // An index past the bone list falls back to the first bone, which exists because
            // hasBones requires a non-empty list.
            const Matrix4x4& m = b < boneCount ? boneMatrices_[b] : boneMatrices_.front();
            skinned_.vertices[v] = Vector3(m * Vector4(src.vertices[v], 1.0f));
        }
    } else {
        std::copy(src.vertices.begin(), src.vertices.end(), skinned_.vertices.begin());
    }
    skinned_.RecalculateBounds();
    skinned_.MarkChanged();
}

void SkinnedMeshRenderer::SkinAll() {
    for (Renderer* r : Renderer::all()) {
        if (!r->isActiveAndEnabled()) continue;
        // Renderers with updateWhenOffscreen off are skipped here and skinned only when
        // GetDrawMesh or a direct Skin call asks for it.
        if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r); s && s->updateWhenOffscreen) s->Skin();
    }
}

}  // namespace engine
