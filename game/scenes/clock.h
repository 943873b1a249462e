#pragma once
// Clock: the wall clock of the salon's shop front. Its hands show the device's local time, and it
// tints the street by the time of day — eight bands of three hours, night blue through dawn peach
// and noon to dusk — easing each second toward the band's colour. The street objects read the
// same colour from the game state.
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/local_time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class Clock : public engine::Component {
public:
    static constexpr int kBands = 8;

    engine::Ref<engine::GameObject> hoursArm, minutesArm;
    engine::Ref<engine::GameObject> outdoorWalls, outsideObjects, outsideSign;
    std::vector<engine::Color> colors = std::vector<engine::Color>(kBands);  // index 0 = 00:00
    int currentColor = 0;
    float seconds = 0.0f;  // since local midnight, at the last update
    engine::LocalTime (*now)() = &engine::LocalTime::Now;  // tests give a fixed time

    // Degrees clockwise from twelve o'clock: the minute hand jumps once a minute, the hour hand
    // moves continuously.
    static float MinuteHandDegrees(float secondsOfDay);
    static float HourHandDegrees(float secondsOfDay);
    // The band of a time of day, 0..7, never past the last of colorCount colours (0 for none).
    static int BandFor(float secondsOfDay, int colorCount);

    void UpdateAngles();
    void tickColor();
    void UpdateColors(float fadeFactor);

protected:
    void Start() override;

private:
    engine::Sequence Tick();
    void ReadTime();
};

}  // namespace game
