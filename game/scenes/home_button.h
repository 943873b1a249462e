#pragma once
// HomeButton: the salon's way back. OnClickReturnHome is bound to the home button on the
// interface canvas: a click, a faded change to the start screen, and the publisher told that
// the player came back from the salon.
#include <cstdint>

#include "engine/scene/component.h"

namespace game {

class HomeButton : public engine::Component {
public:
    static constexpr const char* kClickSound = "Sounds/ui_button_pressed";
    static constexpr const char* kHomeScene = "StartScreen";

    void OnClickReturnHome();

    // The publisher layer's return-from-salon flag: set by the home button, read by its hooks.
    static bool returnedFromSalon;

protected:
    void Awake() override;  // binds to the CanvasElement on its object, if any
    void OnDestroy() override;

private:
    std::uint64_t clickId_ = 0;
};

}  // namespace game
