/*
 * Connects meshes to scene objects through their MeshFilter and MeshRenderer, with one shared
 * material as the default.
 */
#include "content/art/shape_attach.h"

#include "engine/render/renderer.h"

namespace content {

const std::shared_ptr<engine::Material>& CutOutMaterial() {
    // Built on the first call and kept from then on, so a change to it shows on every shape using
    // it.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("CutOut");
        m->blendMode = engine::BlendMode::Opaque;
        m->cullBack = false;
        return m;
    }();
    return material;
}

void AttachShape(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material) {
    // A null object is ignored.
    if (!go) return;
    go->RequireComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    go->RequireComponent<engine::MeshRenderer>()->material =
        material ? std::move(material) : CutOutMaterial();
}

std::shared_ptr<engine::Mesh> GetShape(const engine::GameObject* go) {
    if (!go) return nullptr;
    auto* filter = go->GetComponent<engine::MeshFilter>();
    // An object without a MeshFilter gives null too.
    return filter ? filter->mesh : nullptr;
}

}  // namespace content
