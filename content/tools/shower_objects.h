#pragma once
// The shower head's parts on its table tool: the ShowerHandle that carries and swings it, the
// hose coming down from above, and the five water jets under the rose.
#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content {

// Makes the table tool `head` (already built with its model) the salon's shower head; `page` is
// the table page it lies on, which carries the hose.
void AddShowerHandle(engine::GameObject* head, engine::GameObject* page,
                     const std::shared_ptr<engine::Material>& material);

}  // namespace content
