#pragma once
// The start screen's scenery: sky, neighbours, the salon's shop front with its window, sign,
// awning and clock, the pavement and road, and the spawner that sends the traffic across.
// Layout in world units: the wall stands at z = -0.6, the street line at y = -1.3.
#include <memory>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content {

struct StartScreenLayout {
    static constexpr engine::Vector3 kWindowCenter{-0.45f, 0.45f, -0.5f};
    static constexpr float kPortraitSpacing = 0.78f;
    static constexpr float kFrameSize = 0.66f;
    static constexpr float kStreetLine = -1.3f;
};

// A mesh object drawn with the given material.
engine::GameObject* DrawShapes(const char* name, class ShapeBuilder& shape,
                               const std::shared_ptr<engine::Material>& material,
                               engine::Vector3 at = engine::Vector3(0.0f));
void BuildStartScreenStreet();

}  // namespace content
