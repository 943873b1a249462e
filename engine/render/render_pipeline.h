#pragma once
// RenderPipeline: the render phase of the frame. Clears the screen, then every enabled camera
// draws in depth order: opaque renderers first, front to back, then transparent ones back to
// front. Renderers whose mesh lies wholly outside a camera's view are not drawn by it, and draws
// wholly behind a renderer's cover leave out the pixels it fills (cover_clip.h). The draw list
// is reused, so a steady frame allocates nothing. On a screen past the scene's pixel budget
// (SceneResolution) the frame's cameras that draw to the screen draw into a smaller target that
// is stretched over the screen after them; a camera rendered on demand draws as it is.
namespace engine {

class Camera;
class RenderTexture;

class RenderPipeline {
public:
    // The frame's render phase.
    static void RenderFrame();
    // One camera, now (Camera::Render and the frame).
    static void RenderCamera(Camera& camera);
    // Draws issued by the last RenderCamera (tests, benchmarks).
    static int lastDrawCount() { return lastDrawCount_; }
    // Whether draws behind a renderer's cover leave its pixels out (on; off to compare).
    static void SetCoverClipping(bool on) { coverClipping_ = on; }
    static bool coverClipping() { return coverClipping_; }

private:
    // Into `scene` instead of the screen, when given and the camera would draw to the screen.
    static void RenderCameraInto(Camera& camera, RenderTexture* scene);
    static inline int lastDrawCount_ = 0;
    static inline bool coverClipping_ = true;
};

}  // namespace engine
