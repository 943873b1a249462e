/*
 * Converts a canvas's drag threshold between pixels and centimetres through the screen density.
 * Start applies the configured length or, when that is 0, fills it from the canvas.
 */
#include "game/salon/physcal_drag_threshold.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"

namespace game {

void PhyscalDragThreshold::Start() {
    if (!eventSystem) eventSystem = GetComponent<engine::Canvas>();
    if (DragThresholdCM != 0.0f)
        SetDragThresholdCM(DragThresholdCM);
    else
        DragThresholdCM = GetDragThresholdCM();
}

void PhyscalDragThreshold::SetDragThresholdCM(float threshold) {
    // At 160 dpi, 0.5 cm gives 31.49, cut to 31 pixels, which reads back as about 0.492 cm.
    if (engine::Canvas* canvas = eventSystem.Get())
        canvas->dragThreshold = float(int(Dpi() * threshold / kCentimetresPerInch));
}

float PhyscalDragThreshold::GetDragThresholdCM() const {
    const engine::Canvas* canvas = eventSystem.Get();
    return canvas ? kCentimetresPerInch / Dpi() * canvas->dragThreshold : 0.0f;
}

float PhyscalDragThreshold::Dpi() {
    // An unknown density (0) would make every wobble a drag and read back as infinity.
    const float dpi = engine::Screen::dpi();
    return dpi > 0.0f ? dpi : kFallbackDpi;
}

}  // namespace game
