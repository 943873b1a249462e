#pragma once
// SceneObjectUtils: the two scene-tree searches that the character holder and the haircut loader
// share. Both walk inactive objects too, depth first in child order (pre-order).
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class SceneObjectUtils {
public:
    // Appends current if its tag equals tag, then searches its children in order, depth first.
    static void findChildrenWithTag(std::string_view tag, engine::Transform* current,
                                    std::vector<engine::Transform*>& list);
    // current if its name equals name, else the first match depth first among its children.
    static engine::Transform* findChildNamed(std::string_view name, engine::Transform* current);
};

}  // namespace game
