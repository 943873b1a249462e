#pragma once
// Display: the SDL2 window with its OpenGL ES 3.0 context and the real render backend, the event
// pump that feeds Input, and presenting frames. With no display server (no DISPLAY or
// WAYLAND_DISPLAY and SDL_VIDEODRIVER unset) SDL's offscreen driver is chosen, which still
// gives a GLES context (Mesa llvmpipe), so headless runs and tests draw real frames.
// Without Open() the engine runs on the null backend and Screen keeps its default size.
#include <string>

namespace engine {

struct DisplayOptions {
    std::string title = "Tress";
    int width = 1280;  // window size in screen coordinates
    int height = 800;
    bool hidden = false;  // tests: no window on screen even with a display
    bool vsync = true;
};

class Display {
public:
    // Creates the window, the context and the GLES3 backend; false (logged) when none can be had.
    static bool Open(const DisplayOptions& options = {});
    static void Close();
    static bool isOpen();
    static bool isOffscreen();  // drawing without a visible window
    static std::string driverName();

    // SDL events -> Input (mouse = finger 0, touch fingers by index, keys, Escape = Back,
    // touchpad scroll); F11 and Alt+Enter toggle fullscreen; closing the window quits the loop.
    static void PumpEvents();
    // Carries out a pending screenshot, ends the backend's frame (pacing), then shows the frame.
    static void Present();
    static void ToggleFullScreen();
    // Tests: keep the drawn frame in the back buffer instead of showing it (default on).
    static void SetSwapEnabled(bool swap);
    // Writes the next presented frame to a PNG file.
    static void CaptureScreenshot(std::string path);
};

}  // namespace engine
