#include "content/art/shape_attach.h"

namespace content {

void AttachShape(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh) {
    if (!go) return;
    go->RequireComponent<ShapeMesh>()->mesh = std::move(mesh);
}

std::shared_ptr<engine::Mesh> GetShape(const engine::GameObject* go) {
    if (!go) return nullptr;
    auto* s = go->GetComponent<ShapeMesh>();
    return s ? s->mesh : nullptr;
}

}  // namespace content
