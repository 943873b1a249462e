#pragma once
// SkinnedMeshRenderer: draws sharedMesh with each vertex following one bone (its boneWeights
// entry): world = bones[i] local-to-world x bindposes[i] x vertex. Skinning runs every frame in
// the simulation phase whether or not a camera sees it, so bounds and read-backs stay current.
// Skinned on the CPU into a world-space mesh: one bone per vertex costs one matrix multiply.
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Transform*> bones;  // bone i of the mesh's boneWeights and bindposes
    bool updateWhenOffscreen = true;

    const Mesh* GetDrawMesh() override;
    Matrix4x4 GetDrawMatrix() const override;
    // The skinned vertices in world space, as last drawn.
    const Mesh& skinnedMesh() const { return skinned_; }
    // Skins now if the mesh or a bone moved since the last time. Allocation-free once sized.
    void Skin();
    // Every skinned renderer (the engine's simulation phase).
    static void SkinAll();

private:
    bool CollectBoneMatrices();  // true when something changed

    Mesh skinned_;
    std::vector<Ref<Transform>> boneRefs_;
    std::vector<Transform*> boneRaw_;
    std::vector<Matrix4x4> boneMatrices_;
    std::uint64_t sourceVersion_ = 0;
    const Mesh* source_ = nullptr;
    bool worldSpace_ = false;  // false: no bones, drawn with the transform
};

}  // namespace engine
