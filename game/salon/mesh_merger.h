#pragma once
// MeshMerger: combines many small meshes, each on its own object, into one skinned mesh on the
// merger's object, so that they are drawn at once while each still moves with its own object
// (input j is bone j). The merged vertices keep the input order, which is what lets every strand
// ribbon write into its own slice of the merged arrays. Done once, when a character is set up.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"

namespace game {

class MeshMerger : public engine::Component {
public:
    // Merges meshFilters (or, when empty, every mesh filter below this object) in order into a
    // skinned mesh renderer added to this object, switches the inputs' mesh renderers off, and
    // empties meshFilters. Null, with a log line, when there is nothing to merge.
    engine::SkinnedMeshRenderer* create();

    // The inputs' arrays one after the other; triangle indices raised by the vertices before
    // them; every vertex of input j skinned to bone j alone with weight 1; identity bind poses;
    // normals and bounds recalculated.
    static std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<const engine::Mesh*>& inputs,
                                                     std::string name);

    std::vector<engine::MeshFilter*> meshFilters;  // set by the caller for this one call
    // For the merged renderer; when unset, the first input's renderer material.
    std::shared_ptr<engine::Material> material;

protected:
    // Takes this object's own mesh filter with it, if it has one.
    void OnDestroy() override;
};

}  // namespace game
