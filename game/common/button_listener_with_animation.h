#pragma once
// ButtonListenerWithAnimation: a button that shows its states with the clips of its object's
// Animation — "button_highlighted", "button_normal", "button_select" — each optional, and hands
// a tap to SelectAction, which subclasses override.
#include "game/common/button_listener.h"

namespace game {

class ButtonListenerWithAnimation : public ButtonListener {
public:
    static constexpr const char* kHighlightedClip = "button_highlighted";
    static constexpr const char* kNormalClip = "button_normal";
    static constexpr const char* kSelectClip = "button_select";

    void ButtonHighlighted() override;
    void ButtonNormal() override;
    // Stops the running clip and plays "button_select" if there is one; SelectAction always.
    void DidSelectButton() override;
    virtual void SelectAction() {}
};

}  // namespace game
