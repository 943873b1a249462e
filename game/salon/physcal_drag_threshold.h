#pragma once
// PhyscalDragThreshold: sets the interface's drag threshold from a physical distance, so a
// finger may wobble the same few millimetres on a phone and on a tablet and still tap.
#include "engine/gui/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class PhyscalDragThreshold : public engine::Component {
public:
    static constexpr float kCentimetresPerInch = 2.54f;
    // Density assumed when the platform does not know its screen's (Android's baseline).
    static constexpr float kFallbackDpi = 160.0f;

    float DragThresholdCM = 0.0f;  // set by the scene designer; 0 keeps the current threshold
    engine::Ref<engine::Canvas> eventSystem;  // the canvas it works on; its own object's if unset

    // Threshold in pixels = integer part of (dots per inch × centimetres / 2.54).
    void SetDragThresholdCM(float threshold);
    // The current threshold read back as centimetres.
    float GetDragThresholdCM() const;

protected:
    void Start() override;

private:
    static float Dpi();
};

}  // namespace game
