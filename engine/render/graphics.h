#pragma once
// Graphics: the current render backend (the null one until a display installs a real one) and
// the immediate drawing operations: the full-screen quad that fades and flashes draw after the
// frame, screen-space quads in pixels, and reading pixels back.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Mesh;
class Material;
class Texture2D;
class RenderTexture;
class RenderBackend;

class Graphics {
public:
    static RenderBackend& backend();
    // Installs a backend (null = the null one). The caller keeps it alive while installed.
    static void SetBackend(RenderBackend* backend);
    static bool hasRealBackend();

    // Where cameras without a target texture and immediate drawing go; null = the screen.
    static void SetActiveRenderTarget(RenderTexture* target);
    static RenderTexture* activeRenderTarget() { return active_; }

    // Draws one quad over the whole screen, corners (0,0)-(W,H) in pixels, at depth z, in the
    // colour with the given opacity. Call it after the frame was drawn (end-of-frame sequences).
    static void DrawFullScreenQuad(const Color& color, float alpha, float z = 0.0f);
    // Draws a pixel-space quad with a top-left origin (the GUI's), textured or plain.
    static void DrawScreenRect(const Rect& pixels, const Texture2D* texture, const Color& color,
                               const Rect& uv = Rect(0, 0, 1, 1));

    // The screen (or the active target) as pixels, bottom row first.
    static bool ReadScreenPixels(std::vector<Color32>& out, int& width, int& height);
    static bool ReadPixels(RenderTexture& texture, std::vector<Color32>& out);
    static bool SaveScreenPng(const std::string& path);
    static bool SavePng(RenderTexture& texture, const std::string& path);

    // Mesh, texture and target destructors.
    static void ReleaseMesh(Mesh& mesh);
    static void ReleaseTexture(Texture2D& texture);
    static void ReleaseRenderTarget(RenderTexture& texture);

    // The screen's size in pixels, as the display reports it.
    static int screenWidth();
    static int screenHeight();

private:
    static inline RenderTexture* active_ = nullptr;
};

}  // namespace engine
