#pragma once
// Game time: the one clock that sequences, animation, particles and audio read. The frame loop
// advances it; tests step it by hand through the loop.

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }              // seconds of the last frame
    static float smoothDeltaTime() { return smoothDeltaTime_; }  // deltaTime, low-pass filtered
    static float time() { return time_; }                        // game seconds since start
    static double realtimeSinceStartup();                        // wall clock; not for game logic
    static int frameCount() { return frameCount_; }              // frames completed since start

    // Frame loop only.
    static void BeginFrame(float dt);
    static void EndFrame() { ++frameCount_; }
    static void Reset();

private:
    static inline float deltaTime_ = 0.0f;
    static inline float smoothDeltaTime_ = 0.0f;
    static inline float time_ = 0.0f;
    static inline int frameCount_ = 0;
};

}  // namespace engine
