#pragma once
// Puts a built shape mesh on a scene object so cameras draw it: a MeshFilter holding the mesh
// and a MeshRenderer with the shared unlit vertex-colour material.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace content {

// Holds the mesh of a cut-out shape until the render module's MeshFilter replaces it.
class ShapeMesh : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> mesh;
};

// Attaches mesh to go (replacing any shape mesh it had).
void AttachShape(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh);
// The shape mesh on go, or empty.
std::shared_ptr<engine::Mesh> GetShape(const engine::GameObject* go);

}  // namespace content
