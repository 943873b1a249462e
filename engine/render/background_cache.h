#pragma once
// BackgroundCache: the far, still part of one camera's picture (the salon's wall, mirror and
// room), drawn once into a texture of the screen's size and copied to the screen every frame
// after, instead of thousands of small triangles a software rasteriser sets up one by one. The
// pipeline hands it a signature of those draws each frame (meshes, materials, matrices, clips):
// while it changes (a page slide, the parallax leaning) they are drawn as usual; once it holds
// for a frame the texture is drawn, and shown until it changes again or the screen's size does.
// The copy is exact (a texel per pixel), so the picture does not change.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/cover_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class RenderTexture;

class BackgroundCache {
public:
    BackgroundCache();
    ~BackgroundCache();

    enum class Use : std::uint8_t { DrawDirect, RenderThenShow, Show };
    // What to do this frame with the background whose draws give `signature`, in a viewport of
    // this size.
    Use Next(std::uint64_t signature, int width, int height);
    // The texture to draw the background into (RenderThenShow), of the size last given to Next.
    RenderTexture& target();
    // After drawing into target(): gives back its framebuffer and depth buffer. The copy reads
    // colour only, and a depth buffer of the screen's size is megabytes (four times that on a
    // tablet) held for the whole visit; the next drawing into target() makes them again.
    void FinishFill();
    // Copies the cached picture into the current target's pixels (clip: a part of them).
    void Show(const PixelRect* clip);
    // Forget the picture (the next still frame draws it again).
    void Invalidate() { valid_ = false; }

    // Signature helpers: fold values into a running hash (FNV-1a).
    static constexpr std::uint64_t kSeed = 1469598103934665603ull;
    static std::uint64_t Fold(std::uint64_t hash, const void* bytes, std::size_t size);

private:
    std::shared_ptr<RenderTexture> texture_;
    Mesh quad_;
    Material copy_{"BackgroundCopy"};
    std::uint64_t signature_ = 0;
    bool valid_ = false, seen_ = false;
};

}  // namespace engine
