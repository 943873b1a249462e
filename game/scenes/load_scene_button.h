#pragma once
// LoadSceneButton: a scene button that leads to another scene through the fade, with the start
// button's little tune. It shows its press with the usual button clips.
#include <string>

#include "game/common/button_listener_with_animation.h"

namespace game {

class LoadSceneButton : public ButtonListenerWithAnimation {
public:
    static constexpr const char* kClickSound = "Sounds/ui_startbutton_pressed";

    void SelectAction() override;

    std::string sceneToLoad;  // set by the scene
};

}  // namespace game
