/*
 * Decides each frame whether a background is drawn directly, rendered into a texture first, or
 * copied from that texture. Next compares the frame's signature and size with the remembered ones
 * and must run before target, FinishFill or Show, which use the texture it creates.
 */
#include "engine/render/background_cache.h"

#include <cstring>

#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

// A texel per pixel, straight from the cached picture: no filtering, no rounding of
// coordinates, the same bytes the direct draw would have left.
const char* kCopyShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

BackgroundCache::BackgroundCache() {
    quad_.name = "BackgroundCopy";
    // The shader addresses texels by gl_FragCoord, so the uv values don't affect the copy.
    quad_.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad_.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad_.triangles = {0, 1, 2, 0, 2, 3};
    quad_.RecalculateBounds();
    copy_.fragmentShader = kCopyShader;
    copy_.depthTest = false;
    copy_.cullBack = false;
}

BackgroundCache::~BackgroundCache() = default;

std::uint64_t BackgroundCache::Fold(std::uint64_t hash, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // Order matters, and zero bytes return the hash unchanged; the unsigned multiplication wraps.
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

BackgroundCache::Use BackgroundCache::Next(std::uint64_t signature, int width, int height) {
    if (!texture_ || texture_->width() != width || texture_->height() != height) {
        texture_ = std::make_shared<RenderTexture>(width, height, 24);
        texture_->name = "BackgroundCache";
        texture_->filterMode = FilterMode::Point;
        copy_.mainTexture = texture_;
        // A resize alone keeps the signature, so an unchanged background gets RenderThenShow in
        // this same call.
        valid_ = false;
    }
    if (!seen_ || signature != signature_) {
        signature_ = signature;
        seen_ = true;
        valid_ = false;
        return Use::DrawDirect;
    }
    if (valid_) return Use::Show;
    // Set before the caller has drawn, so RenderThenShow must be carried out: signatures A, A, A,
    // B give DrawDirect, RenderThenShow, Show, DrawDirect.
    valid_ = true;
    return Use::RenderThenShow;
}

RenderTexture& BackgroundCache::target() {
    return *texture_;
}

void BackgroundCache::FinishFill() {
    Graphics::ReleaseRenderTarget(*texture_);
}

void BackgroundCache::Show(const PixelRect* clip) {
    RenderBackend& b = Graphics::backend();
    b.SetDrawClip(clip);
    b.DrawMesh(quad_, copy_, Matrix4x4(1.0f));
    // Clears the clip so it doesn't cut later draws.
    b.SetDrawClip(nullptr);
}

}  // namespace engine
