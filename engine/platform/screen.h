#pragma once
// Screen: facts about the device's screen, as the display backend reports them. Sizes are in
// pixels of the drawable (high-DPI aware); dpi() is 0 when the platform does not know.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static bool fullScreen() { return fullScreen_; }

    // Display backends and tests.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 0.0f; }
    static void SetFullScreenState(bool on) { fullScreen_ = on; }

private:
    static inline int width_ = 1280;  // the null display's size
    static inline int height_ = 800;
    static inline float dpi_ = 0.0f;
    static inline bool fullScreen_ = false;
};

}  // namespace engine
