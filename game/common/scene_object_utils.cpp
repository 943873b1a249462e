/*
 * Recursive walks of a transform tree, one gathering all tagged objects and the other stopping at
 * the first matching name.
 */
#include "game/common/scene_object_utils.h"

#include "engine/scene/game_object.h"

namespace game {

void SceneObjectUtils::findChildrenWithTag(std::string_view tag, engine::Transform* current,
                                           std::vector<engine::Transform*>& list) {
    if (!current) return;
    // The list is not cleared first, so matches follow whatever the caller already had in it.
    if (current->gameObject()->CompareTag(tag)) list.push_back(current);
    for (engine::Transform* child : current->children())
        findChildrenWithTag(tag, child, list);
}

engine::Transform* SceneObjectUtils::findChildNamed(std::string_view name,
                                                    engine::Transform* current) {
    if (!current) return nullptr;
    if (current->gameObject()->name() == name) return current;
    // A match deep under the first child wins over a direct second child.
    for (engine::Transform* child : current->children())
        if (engine::Transform* found = findChildNamed(name, child)) return found;
    return nullptr;
}

}  // namespace game
