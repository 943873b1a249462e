#pragma once
// InteractiveTool: a tool model in the scene that plays an active and an inactive clip. The
// character holder puts every one inactive when a finger leaves the character.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractiveTool : public engine::Component {
public:
    static constexpr float kInactiveFade = 0.3f;  // seconds

    // Plays the active clip on mainModel.
    void setActive();
    // Cross-fades mainModel to the inactive clip.
    void setInactive();

    engine::Ref<engine::GameObject> mainModel;  // carries the named clips
    std::string activeAnimationName;
    std::string inactiveAnimationName;
};

}  // namespace game
