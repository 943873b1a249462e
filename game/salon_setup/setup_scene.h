#pragma once
// SetupScene: the salon's entry point. When the salon starts it instantiates the chosen character
// under cameraHolder, attaches the character holder and builds the hair, and creates the touch
// dispatcher on a new "TouchHandler" object. Its object must be named "SetupScene": the accessory
// box and the haircut tool find the holder there.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterHolder;
class TouchHandler;

class SetupScene : public engine::Component {
public:
    // Builds the salon; runs once, from Start. Public so that tools can build without a frame.
    void Setup();

    engine::Ref<engine::GameObject> character;     // the instantiated character
    engine::Ref<engine::GameObject> cameraHolder;  // set by the scene: the character's parent
    bool IgnoreHaircut = false;  // keep the template's own hair instead of the stored haircut

    engine::Ref<CharacterHolder> characterHolder;  // made by Setup
    engine::Ref<TouchHandler> touchHandler;        // made by Setup

protected:
    void Start() override;

private:
    bool done_ = false;
};

}  // namespace game
