#include "engine/core/time.h"

#include <chrono>

namespace engine {

namespace {
const auto kStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void Time::BeginFrame(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    deltaTime_ = dt;
    // The first frame seeds the filter so a fixed step reads the same through both.
    smoothDeltaTime_ = frameCount_ == 0 ? dt : smoothDeltaTime_ + (dt - smoothDeltaTime_) * 0.2f;
    time_ += dt;
}

void Time::Reset() {
    deltaTime_ = smoothDeltaTime_ = time_ = 0.0f;
    frameCount_ = 0;
}

}  // namespace engine
