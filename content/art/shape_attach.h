#pragma once
// Puts a built shape mesh on a scene object so cameras draw it: a MeshFilter holding the mesh
// and a MeshRenderer with the shared unlit vertex-colour cut-out material.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace content {

// The one material every cut-out shape shares: opaque, unlit, vertex colours, both faces (so a
// mirrored part still shows). Depth-tested, so shapes layer by their z.
const std::shared_ptr<engine::Material>& CutOutMaterial();
// Attaches mesh to go with material (the cut-out material when empty), replacing any mesh.
void AttachShape(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material = nullptr);
// The mesh on go's MeshFilter, or empty.
std::shared_ptr<engine::Mesh> GetShape(const engine::GameObject* go);

}  // namespace content
