#pragma once
// The frame loop: runs World frames on real time or on a fixed step, for a number of frames or
// until something asks to quit.
namespace engine {

struct LoopOptions {
    int frames = 0;            // 0 = until Quit()
    float fixedDt = 0.0f;      // seconds per frame; 0 = real time
    float maxDt = 0.1f;        // real-time frames longer than this count as this long
    bool paceRealTime = true;  // sleep to ~60 frames a second when nothing else paces the loop
};

class FrameLoop {
public:
    // Runs frames; returns the number of frames run.
    static int Run(const LoopOptions& options);
    static void Quit() { quit_ = true; }
    static bool quitRequested() { return quit_; }
    static void ClearQuit() { quit_ = false; }
    // Set by a display backend whose buffer swap waits for the screen.
    static void SetPacedByDisplay(bool paced) { pacedByDisplay_ = paced; }

private:
    static inline bool quit_ = false;
    static inline bool pacedByDisplay_ = false;
};

}  // namespace engine
