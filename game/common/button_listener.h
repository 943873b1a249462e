#pragma once
// ButtonListener: makes any object with a collider a button. It turns the gesture package's
// finger events into three calls a subclass overrides: ButtonHighlighted (a finger pressed on
// the button is over it), ButtonNormal (that finger left it) and DidSelectButton (a finger that
// went down on the button came up on it). A finger is on the button when the main camera's ray
// through it hits the button's own collider within 10 units.
//
// Fingers count from 0.1 s after the component is enabled, so a button that has just appeared
// ignores the finger that made it appear; disabling it within that wait cancels it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ButtonListener : public engine::Component {
public:
    static constexpr float kSubscribeDelay = 0.1f;  // seconds after enabling

    virtual void ButtonHighlighted() {}
    virtual void ButtonNormal() {}
    virtual void DidSelectButton() {}

    bool touchInside = false;    // a finger went down on the button and is not lifted yet
    bool isHighlighted = false;  // the highlighted state shows
    engine::Vector2 fingerDownPosition{0.0f};        // where that finger went down, in pixels
    bool listening() const { return downId_ != 0; }  // subscribed to the finger events

protected:
    // Whether a finger that went down on the button and comes up on it selects it; a subclass
    // may ask more of the gesture (a tap that barely moved).
    virtual bool IsSelection(engine::Vector2 /*downPos*/, engine::Vector2 /*upPos*/) const {
        return true;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence SubscribeAfterDelay();
    void Subscribe();
    void Unsubscribe();
    void OnFingerDown(int fingerIndex, engine::Vector2 fingerPos);
    void OnFingerMove(int fingerIndex, engine::Vector2 fingerPos);
    void OnFingerUp(int fingerIndex, engine::Vector2 fingerPos);

    std::uint64_t downId_ = 0, moveId_ = 0, upId_ = 0;
};

}  // namespace game
