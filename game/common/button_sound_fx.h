#pragma once
// ButtonSoundFx: an interface element clicks on press and on release, through the SoundManager.
// An empty path plays nothing. Works on the CanvasElement of its own object.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace game {

class ButtonSoundFx : public engine::Component {
public:
    void OnPointerDown();
    void OnPointerUp();

    std::string TouchDownClipPath;  // e.g. "Sounds/ui_button_pressed"
    std::string TouchUpClipPath;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t downId_ = 0, upId_ = 0;
};

}  // namespace game
