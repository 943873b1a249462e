#pragma once
// DeviceTilt: how far the player leans the device, or on a desktop where the mouse hovers over
// the window, as -1..1 per axis (x to the right, y up; 0 is upright / the window's centre).
// The accelerometer is SDL's sensor, opened on first use once a display is open; without one
// the hovering mouse stands in. Headless runs (no focused window) read nothing, so their frames
// stay the same from run to run.
#include <optional>

#include "engine/core/math.h"

namespace engine {

class DeviceTilt {
public:
    static std::optional<Vector2> Read();
    // Tests and input scripts: a fixed reading instead of the device's (nullopt: the device's).
    static void SetOverride(std::optional<Vector2> lean) { override_ = lean; }

private:
    static inline std::optional<Vector2> override_;
};

}  // namespace engine
