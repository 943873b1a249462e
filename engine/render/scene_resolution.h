#pragma once
// SceneResolution: how many pixels the cameras that draw to the screen may fill. A software
// rasteriser (and a phone's fill rate) pays for every pixel each layer covers, so on a screen
// past the budget those cameras draw into a smaller target of the screen's shape, which is then
// stretched over the screen with bilinear filtering before the interface. What is drawn after the
// cameras (the GUI and its text, fades, the flash, the booth's print) stays at the screen's own
// resolution, and screens within the budget draw straight to the screen as they always did.
// Cameras keep their screen-pixel geometry either way, so touch and picking are not affected.
// The render pipeline is the caller; the app sets the budget.
namespace engine {

class RenderTexture;

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class SceneResolution {
public:
    // No cap. Measured on two cores of a software rasteriser, stretching the target over the
    // screen costs about half what a screen pixel of the salon costs, so a cap that keeps the
    // picture crisp (1.15 million pixels, 0.67 of a 2340x1080 phone) saves nothing there and a
    // 2048x1536 tablet a tenth, while hair edges and thin lines go soft. On a GPU the stretch is
    // a single texture read per pixel: a device with one sets a budget (the app's
    // --scene-pixels).
    static constexpr int kDefaultPixelBudget = 0;
    // The budget that keeps the picture crisp: a little over a 1280x800 tablet's 1,024,000
    // pixels, so that screen and every smaller one always draw at their own resolution.
    static constexpr int kCrispPixelBudget = 1'150'000;

    // Pixels the scene may fill; 0 = no cap, the scene draws at the screen's resolution.
    // A fresh world starts with the default.
    static void SetPixelBudget(int pixels);
    static int pixelBudget();

    // The size the scene draws at on a screen of this size: the screen's own within the budget,
    // else the largest of (about) the screen's shape within it.
    static PixelSize SizeFor(int screenWidth, int screenHeight, int budget);

    // The target the screen's cameras draw into this frame, for the current screen size: made
    // again when the screen changes size (a resize, a rotation) or the budget changes, otherwise
    // the same one. Null when the scene draws straight to the screen.
    static RenderTexture* Target();
    // Stretches the target over the whole screen, opaque, with bilinear filtering.
    static void DrawTargetToScreen();
};

}  // namespace engine
