#pragma once
// DeviceCamera: the device's live camera, where the platform has one the game may open — the
// browser's getUserMedia on the web. The desktop build opens none (present() stays false), so
// the booth hides its webcam button there. Start asks the user agent (a browser asks the family
// first); frames arrive later and are copied out on the main thread. Stop releases the camera at
// once; the page also releases it when the tab is hidden.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DeviceCamera {
public:
    static constexpr int kMaxWidth = 640, kMaxHeight = 640;  // a frame is scaled down to fit

    // A camera is there to ask for (known a moment after start; false until then).
    static bool present();
    static void Start();
    static void Stop();
    // Copies the newest frame (row 0 at the bottom) when there is one since the last call; the
    // vector keeps its capacity, so steady frames allocate nothing.
    static bool CopyNewFrame(std::vector<Color32>& pixels, int& width, int& height);
};

}  // namespace engine
