#pragma once
// AccessoryShadow: the soft shadow an accessory casts on whatever lies under it — a few stacked,
// faint blobs a little below and behind the accessory, drawn by their own renderer on the
// accessory's object so that the shadow turns, scales and falls with it.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace content {

class AccessoryShadow : public engine::Renderer {
public:
    static constexpr engine::Vector2 kOffset{0.025f, -0.035f};  // down and to the right
    static constexpr float kDepth = 0.044f;  // local z, just under the accessory's shapes

    // A shadow of an accessory whose footprint is about an ellipse of these radii.
    static std::shared_ptr<engine::Mesh> Make(engine::Vector2 radii);
    // The one material all accessory shadows share: blended, depth-tested.
    static const std::shared_ptr<engine::Material>& SharedMaterial();

    const engine::Mesh* GetDrawMesh() override { return mesh.get(); }

    std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace content
