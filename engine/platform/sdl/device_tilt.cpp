#include "engine/platform/device_tilt.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr float kFullLean = 3.0f;  // m/s² away from the rest pose (about 18°) leans all the way

SDL_Sensor* OpenAccelerometer() {
    static bool tried = false;
    static SDL_Sensor* sensor = nullptr;
    if (tried) return sensor;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor = SDL_SensorOpen(i);
            if (sensor) {
                Log::Info("[platform] tilt from the accelerometer");
                break;
            }
        }
    return sensor;
}

}  // namespace

std::optional<Vector2> DeviceTilt::Read() {
    if (override_) return override_;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::nullopt;  // no display: the null backend
    if (SDL_Sensor* accel = OpenAccelerometer()) {
        float g[3] = {0.0f, 0.0f, 0.0f};
        if (SDL_SensorGetData(accel, g, 3) == 0) {
            // However the child holds the device is upright: the rest pose follows the reading
            // slowly (about two seconds at 60 frames a second), and only a lean away from it
            // moves the room. Held in landscape, the screen's x runs along the device's y axis.
            static bool rested = false;
            static float rest[3] = {0.0f, 0.0f, 0.0f};
            for (int i = 0; i < 3; ++i)
                rest[i] = rested ? rest[i] + (g[i] - rest[i]) * 0.008f : g[i];
            rested = true;
            return Vector2(std::clamp(-(g[1] - rest[1]) / kFullLean, -1.0f, 1.0f),
                           std::clamp((g[0] - rest[0]) / kFullLean, -1.0f, 1.0f));
        }
    }
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) return std::nullopt;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetMouseState(&x, &y);
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vector2(2.0f * float(x) / float(w) - 1.0f, 1.0f - 2.0f * float(y) / float(h));
}

}  // namespace engine
