#pragma once
// Radio: a button that switches the sound of its own object on and off — the salon's radio on
// its shelf. An object without an audio source is left alone.
#include <string>

#include "game/common/button_listener.h"

namespace game {

class Radio : public ButtonListener {
public:
    void ButtonHighlighted() override {}
    void ButtonNormal() override {}
    // Stops the object's audio source if it plays, else starts it.
    void DidSelectButton() override;

    std::string sceneToLoad;  // set by a scene; not read
};

}  // namespace game
