/*
 * Joins the meshes of several objects into one skinned mesh, so one renderer draws them while each
 * part still follows its own transform. create gathers the filters, switches off their renderers
 * and passes the meshes to MergeMeshes, which ties the vertices of input j to bone j. The mesh
 * list and the bone list must therefore stay in the same order.
 */
#include "game/salon/mesh_merger.h"

#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace game {

void MeshMerger::OnDestroy() {
    if (auto* own = GetComponent<engine::MeshFilter>()) engine::Destroy(own);
}

engine::SkinnedMeshRenderer* MeshMerger::create() {
    // A list filled beforehand is used as it stands. Otherwise the children are searched, leaving
    // out this object's own filter so that it is not merged into itself.
    if (meshFilters.empty()) {
        gameObject()->GetComponentsInChildren(meshFilters, true);
        std::erase_if(meshFilters,
                      [this](engine::MeshFilter* f) { return f->gameObject() == gameObject(); });
    }
    std::vector<const engine::Mesh*> meshes;
    std::vector<engine::Transform*> bones;
    std::shared_ptr<engine::Material> mergedMaterial = material;
    for (engine::MeshFilter* filter : meshFilters) {
        // A skipped filter adds neither a mesh nor a bone, which keeps the two lists in step.
        if (!filter || !filter->mesh) continue;
        meshes.push_back(filter->mesh.get());
        bones.push_back(filter->transform());
        if (auto* renderer = filter->GetComponent<engine::MeshRenderer>()) {
            // With no material set, the first one found on a part serves the whole merged mesh.
            if (!mergedMaterial) mergedMaterial = renderer->material;
            // Left enabled, the part would be drawn a second time beside the merged mesh.
            renderer->SetEnabled(false);
        }
    }
    // Emptied so that the next call searches again.
    meshFilters.clear();
    if (meshes.empty()) {
        engine::Log::Warning("[salon] MeshMerger on \"" + name() + "\" found no meshes to merge");
        return nullptr;
    }
    auto* skinned = gameObject()->RequireComponent<engine::SkinnedMeshRenderer>();
    skinned->updateWhenOffscreen = true;
    skinned->material = mergedMaterial;
    skinned->sharedMesh = MergeMeshes(meshes, name());
    skinned->bones = std::move(bones);
    return skinned;
}

std::shared_ptr<engine::Mesh> MeshMerger::MergeMeshes(
    const std::vector<const engine::Mesh*>& inputs, std::string name) {
    std::size_t vertexCount = 0, indexCount = 0;
    for (const engine::Mesh* in : inputs) {
        vertexCount += in->vertices.size();
        indexCount += in->triangles.size();
    }
    auto merged = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *merged;
    m.name = std::move(name);
    m.vertices.reserve(vertexCount);
    m.colors32.reserve(vertexCount);
    m.uv.reserve(vertexCount);
    m.boneWeights.reserve(vertexCount);
    m.triangles.reserve(indexCount);
    // Identity bind poses, because the vertices stay in their part's local space and the bone's
    // transform alone places them.
    m.bindposes.assign(inputs.size(), engine::Matrix4x4(1.0f));

    std::uint32_t offset = 0;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        const engine::Mesh& in = *inputs[j];
        const std::size_t n = in.vertices.size();
        m.vertices.insert(m.vertices.end(), in.vertices.begin(), in.vertices.end());
        // Missing colours or uvs are filled so that the arrays stay the same size.
        for (std::size_t v = 0; v < n; ++v) {
            m.colors32.push_back(v < in.colors32.size() ? in.colors32[v] : engine::Color32());
            m.uv.push_back(v < in.uv.size() ? in.uv[v] : engine::Vector2(0.0f));
        }
        m.boneWeights.insert(m.boneWeights.end(), n, engine::BoneWeight{int(j), 1.0f});
        // Indices move past the vertices already added: after a first mesh of 4 vertices, index 2
        // of the second becomes 6.
        for (std::uint32_t index : in.triangles)
            m.triangles.push_back(index + offset);
        offset += std::uint32_t(n);
    }
    m.RecalculateBounds();
    m.RecalculateNormals();
    return merged;
}

}  // namespace game
