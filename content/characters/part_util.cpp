/*
 * Creates named child objects at a position relative to their parent, optionally with a drawn
 * shape attached.
 */
#include "content/characters/part_util.h"

#include "content/art/shape_attach.h"

namespace content {

engine::GameObject* MakePart(const std::string& name, engine::Transform* parent,
                             engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

engine::GameObject* MakeShapePart(const std::string& name, engine::Transform* parent,
                                  engine::Vector3 localPosition, ShapeBuilder& shapes) {
    engine::GameObject* go = MakePart(name, parent, localPosition);
    // Finishes the caller's builder under the part's own name, so object and shape are named
    // alike.
    AttachShape(go, shapes.Finish(name));
    return go;
}

}  // namespace content
