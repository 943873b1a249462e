#pragma once
// The paint page of the tools table: a row of spray cans, each a PaintBucket with a four-colour
// gradient (root to tip) and its own can colour, and one rainbow can whose gradient turns each
// time it is chosen. Also the colour mist "SprayColorParticle" the spray blows at the finger.
#include <memory>

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace content {

inline constexpr int kPaintCanCount = 6;  // five colours and the rainbow

// Builds the page "PaintPage" under the table at cameraPosition, its cans awake on their page.
engine::GameObject* AddPaintPage(engine::Transform* table, float cameraPosition,
                                 const std::shared_ptr<engine::Material>& material);
// The scene object "SprayColorParticle": a looping mist, stopped, coloured by the spray.
void AddSprayColorParticle();

}  // namespace content
