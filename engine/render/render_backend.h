#pragma once
// The drawing interface the render pipeline talks to. Gles3Backend draws for real; NullBackend
// keeps counts for unit tests. Backends keep their objects in the GpuHandle of each mesh and
// texture and upload only when its version moved on.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/cover_clip.h"

namespace engine {

class Mesh;
class Material;
class Texture2D;
class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool isNull() const = 0;

    // Drawing goes to the target (null = the screen) at its full size.
    virtual void SetTarget(RenderTexture* target, int screenWidth, int screenHeight) = 0;
    // Pixel rectangle of the current target, bottom-left origin.
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
    // Keeps the draws that follow inside these pixels of the viewport (null: all of it). A new
    // viewport or target lifts it.
    virtual void SetDrawClip(const PixelRect* clip) { (void)clip; }
    // Whether what it draws now may be kept in a texture and copied back (not while it counts
    // overdraw, nor when it draws nothing).
    virtual bool cachesPictures() const { return false; }
    // Draws indexCount indices from firstIndex (-1 = all) of the mesh.
    virtual void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& mvp,
                          int firstIndex = 0, int indexCount = -1) = 0;
    // Reads a pixel rectangle of the current target, bottom row first.
    virtual bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) = 0;
    // Closes the frame's drawing; called once a frame before the buffer swap, always. Keeps the
    // GPU at most a couple of frames behind, since not every swap waits (offscreen never does).
    virtual void EndFrame() = 0;

    virtual void Release(Mesh& mesh) = 0;
    virtual void Release(Texture2D& texture) = 0;
    virtual void ReleaseTarget(RenderTexture& texture) = 0;

    std::uint32_t id() const { return id_; }
    int drawCalls = 0;  // since the last ResetCounters
    int uploads = 0;    // mesh uploads since the last ResetCounters
    void ResetCounters() { drawCalls = uploads = 0; }

protected:
    RenderBackend();

private:
    std::uint32_t id_;
};

// Draws nothing; counts draws and uploads, reads back transparent black.
class NullBackend final : public RenderBackend {
public:
    int framesEnded = 0;

    bool isNull() const override { return true; }
    void SetTarget(RenderTexture* target, int screenWidth, int screenHeight) override;
    void SetViewport(int, int, int, int) override {}
    void Clear(bool, bool, const Color&) override {}
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& mvp, int firstIndex,
                  int indexCount) override;
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) override;
    void EndFrame() override { ++framesEnded; }
    void Release(Mesh&) override {}
    void Release(Texture2D&) override {}
    void ReleaseTarget(RenderTexture&) override {}
};

}  // namespace engine
