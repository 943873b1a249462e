#pragma once
// AndroidBackButton: the back key (Escape on desktop) in the salon leads to the start screen
// through the fade, once per scene. It acts on the press itself, so a key held down does not
// repeat, and a press while another change still runs is passed over rather than spent.
#include "engine/scene/component.h"

namespace game {

class AndroidBackButton : public engine::Component {
public:
    bool didExit = false;

protected:
    void Update() override;
};

}  // namespace game
