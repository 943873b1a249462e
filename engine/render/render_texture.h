#pragma once
// RenderTexture: a colour target (RGBA8) with an optional depth buffer, for cameras to draw into
// and materials to show. GetTemporary/ReleaseTemporary keep a pool keyed by size and depth, so
// repeated portraits or photos reuse their targets.
#include <memory>

#include "engine/render/texture2d.h"

namespace engine {

class RenderTexture : public Texture2D {
public:
    // depthBits: 0, 16 or 24.
    RenderTexture(int width, int height, int depthBits = 16);
    ~RenderTexture() override;
    bool isRenderTexture() const override { return true; }
    int depth() const { return depthBits_; }

    // A texture of this size and depth from the pool, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 16);
    // Gives a temporary texture back to the pool (ignores null and double releases).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    static int pooledCount();  // free textures waiting in the pool
    static int lentCount();    // taken from the pool and not given back yet
    static void ClearPool();   // drops the free ones

    mutable GpuHandle target;  // framebuffer; render backend only

private:
    int depthBits_ = 16;
};

}  // namespace engine
