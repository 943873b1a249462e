#pragma once
// PlayButton: the start screen's big round button. A tap plays the start tune and flies the
// camera to the portraits; the back button comes out, the publisher's canvas goes away.
#include "engine/scene/object.h"
#include "game/common/button_listener_with_animation.h"

namespace game {

class StartScreenController;

class PlayButton : public ButtonListenerWithAnimation {
public:
    static constexpr const char* kClickSound = "Sounds/ui_startbutton_pressed";

    void SelectAction() override;

    engine::Ref<StartScreenController> startScreenController;  // set when the screen starts
    engine::Ref<engine::GameObject> MainUICanvas;              // the publisher's canvas, if any
    engine::Ref<engine::GameObject> HomeButton;                // the back button object
};

}  // namespace game
