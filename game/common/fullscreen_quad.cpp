/*
 * Draws one tinted quad in pixel coordinates over the active render target, or over the screen
 * when no target is set. Each draw puts its tint into the shared material, rewrites the vertices
 * if the size or depth has changed, and hands mesh and material to the backend. Without the
 * material, the engine's own quad is drawn. Material, mesh and last corner persist between draws
 * in the one object behind State().
 */
#include "game/common/fullscreen_quad.h"

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"

namespace game {

namespace {

struct Shared {
    std::shared_ptr<engine::Material> material;
    // Marks that a load was tried, even if it failed, so a missing material is looked up and
    // warned about once instead of on every draw.
    bool loaded = false;
    engine::Mesh quad;
    // Starts at -1 on each axis, which no real width matches, so the first draw fills in the
    // vertices.
    engine::Vector3 corner{-1.0f};  // the far corner the quad's vertices were last set for
    Shared() {
        quad.name = "FullscreenQuad";
        quad.vertices.assign(4, engine::Vector3(0.0f));
        quad.colors32.assign(4, engine::Color32(255, 255, 255, 255));
        quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad.triangles = {0, 1, 2, 0, 2, 3};
    }
};
Shared& State() {
    static Shared* shared = new Shared();  // outlives the backend's release at exit
    // The static initialiser runs once, so the reset is registered a single time however often
    // State() is called.
    static const bool reset = engine::GlobalReset::Register(&FullscreenQuad::ResetForTests);
    (void)reset;
    return *shared;
}

}  // namespace

void FullscreenQuad::DrawFullScreenQuad(const engine::Color& color, float alpha, float zoffset) {
    // Opacity comes from alpha alone and color.a is ignored; an alpha of 1.3 draws as 1.
    const engine::Color tint(color.r, color.g, color.b, engine::Clamp01(alpha));
    engine::Material* m = material();
    if (!m) {
        engine::Graphics::DrawFullScreenQuad(tint, tint.a, zoffset);
        return;
    }
    m->color = tint;
    engine::RenderTexture* target = engine::Graphics::activeRenderTarget();
    const int w = target ? target->width() : engine::Graphics::screenWidth();
    const int h = target ? target->height() : engine::Graphics::screenHeight();
    Shared& s = State();
    const engine::Vector3 corner(float(w), float(h), zoffset);
    if (corner != s.corner) {
        // Corners (0,0), (0,H), (W,H), (W,0); only a new screen size or depth re-uploads them.
        s.quad.vertices[0] = {0.0f, 0.0f, zoffset};
        s.quad.vertices[1] = {0.0f, corner.y, zoffset};
        s.quad.vertices[2] = {corner.x, corner.y, zoffset};
        s.quad.vertices[3] = {corner.x, 0.0f, zoffset};
        s.quad.MarkChanged();
        s.corner = corner;
    }
    engine::RenderBackend& b = engine::Graphics::backend();
    b.SetTarget(target, engine::Graphics::screenWidth(), engine::Graphics::screenHeight());
    b.SetViewport(0, 0, w, h);
    // Pixel coordinates, bottom-left origin, deep enough for any depth a fade uses.
    const engine::Matrix4x4 pixels = glm::ortho(0.0f, float(w), 0.0f, float(h), -1000.0f, 1000.0f);
    b.DrawMesh(s.quad, *m, pixels);
}

engine::Material* FullscreenQuad::material() {
    Shared& s = State();
    if (!s.loaded) {
        s.loaded = true;
        s.material = engine::Resources::Load<engine::Material>(kMaterialPath);
        if (!s.material)
            engine::Log::Warning(std::string("[scenes] no material at ") + kMaterialPath +
                                 ": fades draw with the plain quad");
    }
    return s.material.get();
}

void FullscreenQuad::ResetForTests() {
    Shared& s = State();
    // The quad and its corner stay, as they don't depend on the material.
    s.material.reset();
    s.loaded = false;
}

}  // namespace game
