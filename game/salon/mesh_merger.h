#pragma once
// MeshMerger: combines many small meshes, each on its own object, into one skinned mesh on the
// merger's object, so that they are drawn at once while each still moves with its own object
// (input j is bone j). The merged vertices keep the input order, which is what lets every strand
// ribbon write into its own slice of the merged arrays.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace game {

class MeshMerger : public engine::Component {
public:
    // The inputs' arrays one after the other; triangle indices raised by the vertices before
    // them; every vertex of input j skinned to bone j alone with weight 1; identity bind poses;
    // normals and bounds recalculated.
    static std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<const engine::Mesh*>& inputs,
                                                     std::string name);
};

}  // namespace game
