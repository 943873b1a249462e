#pragma once
// AndroidBackButton: the back key (Escape on desktop) in the salon leads to the start screen
// through the fade, once per scene. It acts on the press itself, so a key held down does not
// repeat, and a press while another change still runs is passed over rather than spent. While
// the salon's home button is hidden (the photo booth holds the way back during a shot), so is
// this way back.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class AndroidBackButton : public engine::Component {
public:
    bool didExit = false;
    engine::Ref<engine::GameObject> homeButton;  // the screen's way back; none: always open

protected:
    void Update() override;
};

}  // namespace game
