#pragma once
// Small helpers shared by the character builders: a named child object at a local position,
// optionally carrying the shape built so far.
#include <string>

#include "content/art/shape_builder.h"
#include "engine/scene/game_object.h"

namespace content {

// A child named name under parent at localPosition.
engine::GameObject* MakePart(const std::string& name, engine::Transform* parent,
                             engine::Vector3 localPosition);
// The same, carrying shapes' mesh (shapes is emptied).
engine::GameObject* MakeShapePart(const std::string& name, engine::Transform* parent,
                                  engine::Vector3 localPosition, ShapeBuilder& shapes);

}  // namespace content
