#pragma once
// BackButton: the start screen's way back from the portraits to the play button.
#include "engine/scene/object.h"
#include "game/common/button_listener_with_animation.h"

namespace game {

class StartScreenController;

class BackButton : public ButtonListenerWithAnimation {
public:
    static constexpr const char* kClickSound = "Sounds/ui_button_pressed";

    void SelectAction() override;

    engine::Ref<StartScreenController> startScreenController;  // set by the scene
};

}  // namespace game
