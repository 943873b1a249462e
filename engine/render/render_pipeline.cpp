#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_savings.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_resolution.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

std::vector<DrawEntry>& DrawList() {
    static std::vector<DrawEntry> list = [] {
        std::vector<DrawEntry> l;
        l.reserve(512);
        return l;
    }();
    return list;
}

std::vector<Camera*>& CameraList() {
    static std::vector<Camera*> list = [] {
        std::vector<Camera*> l;
        l.reserve(16);
        return l;
    }();
    return list;
}

bool DrawsBefore(const DrawEntry& a, const DrawEntry& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.material->renderQueue != b.material->renderQueue)
        return a.material->renderQueue < b.material->renderQueue;
    if (a.viewDepth != b.viewDepth) {
        // Blended layers need what is behind them, far first. Opaque ones go near first: the
        // depth test then rejects the covered part of everything behind, which on a software
        // rasteriser is most of the fill cost of the stacked cut-out layers.
        return a.transparent ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.order < b.order;
}

std::vector<Cover>& CoverList() {
    static std::vector<Cover> list = [] {
        std::vector<Cover> l;
        l.reserve(16);
        return l;
    }();
    return list;
}

// Whether the model matrix squashes one of its axes to nothing (an eyelid opened by scaling it
// flat, a pop-in starting at scale 0). Its triangles then have no area; rounding still leaves a
// few a sliver wide, and those light stray pixels.
bool FlattenedToNothing(const Matrix4x4& model) {
    constexpr float kFlat = 1e-12f;  // squared length of an axis
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 a(model[axis]);
        if (glm::dot(a, a) < kFlat) return true;
    }
    return false;
}

}  // namespace

void RenderPipeline::RenderFrame() {
    RenderBackend& b = Graphics::backend();
    auto& cameras = CameraList();
    cameras.clear();
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* x, const Camera* y) { return x->depth < y->depth; });
    // On a screen past the pixel budget the screen's cameras draw into the smaller scene
    // target, stretched over the screen once they are done. The overdraw counter counts the
    // screen's own pixels, so a counted frame draws straight to it.
    const auto* gles = dynamic_cast<const Gles3Backend*>(&b);
    const bool counting = gles && gles->overdrawCounting();
    RenderTexture* scene =
        Graphics::activeRenderTarget() || counting ? nullptr : SceneResolution::Target();
    // The screen starts black unless the first camera drawing to it clears all of it anyway
    // (a full-screen clear costs a software rasteriser a few milliseconds).
    bool screenCleared = false;
    for (Camera* c : cameras) {
        if (c->targetTexture) continue;
        screenCleared =
            c->clearFlags == CameraClearFlags::SolidColor && c->rect == Rect(0, 0, 1, 1);
        break;
    }
    if (!screenCleared) {
        b.SetTarget(scene, Screen::width(), Screen::height());
        b.SetViewport(0, 0, scene ? scene->width() : Screen::width(),
                      scene ? scene->height() : Screen::height());
        b.Clear(true, true, Color::Black());
    }
    for (Camera* c : cameras)
        RenderCameraInto(*c, scene);
    if (scene) SceneResolution::DrawTargetToScreen();
    Graphics::SetActiveRenderTarget(nullptr);
    b.SetTarget(nullptr, Screen::width(), Screen::height());
    b.SetViewport(0, 0, Screen::width(), Screen::height());
}

void RenderPipeline::RenderCamera(Camera& camera) {
    RenderCameraInto(camera, nullptr);
}

void RenderPipeline::RenderCameraInto(Camera& camera, RenderTexture* scene) {
    RenderBackend& b = Graphics::backend();
    RenderTexture* target =
        camera.targetTexture ? camera.targetTexture.get() : Graphics::activeRenderTarget();
    Rect px = camera.pixelRect();
    int width = camera.pixelWidth(), height = camera.pixelHeight();
    if (!target && scene) {
        // The camera keeps its screen geometry (projection, rays, screen points); only its
        // viewport shrinks with the target.
        target = scene;
        const float sx = float(scene->width()) / float(Screen::width());
        const float sy = float(scene->height()) / float(Screen::height());
        px = Rect(px.x * sx, px.y * sy, px.width * sx, px.height * sy);
        width = std::max(1, int(px.width + 0.5f));
        height = std::max(1, int(px.height + 0.5f));
    }
    b.SetTarget(target, Screen::width(), Screen::height());
    b.SetViewport(int(px.x + 0.5f), int(px.y + 0.5f), width, height);
    // The cached room, when it is shown, is copied over every pixel the covers in front leave,
    // and those draw their own: the camera's clear then leaves the colour alone (on a software
    // rasteriser a clear is a pass over every pixel). The cached background clears as it decides.
    const bool cachedRoom = camera.cacheBackground && (!target || target == scene);
    if (camera.clearFlags == CameraClearFlags::SolidColor && !cachedRoom)
        b.Clear(true, true, camera.backgroundColor);
    else if (camera.clearFlags == CameraClearFlags::Depth)
        b.Clear(false, true, camera.backgroundColor);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProj = camera.projectionMatrix() * view;
    // In the pixels of what is drawn into (the scene target's, when smaller), as the clips of
    // the covers must be.
    const int viewport[4] = {int(px.x + 0.5f), int(px.y + 0.5f), width, height};
    auto& list = DrawList();
    list.clear();
    auto& covers = CoverList();
    covers.clear();
    const auto& renderers = Renderer::all();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (!r->isVisible()) continue;
        if (!((camera.cullingMask >> (r->gameObject()->layer() & 31)) & 1u)) continue;
        const Mesh* mesh = r->GetDrawMesh();
        if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) continue;
        const Matrix4x4 model = r->GetDrawMatrix();
        if (FlattenedToNothing(model)) continue;
        const Matrix4x4 mvp = viewProj * model;
        const Bounds& box = mesh->VertexBounds();
        const Footprint f = Project(mvp, box.min(), box.max(), viewport);
        if (f.outside) continue;
        const Vector3 centre = matrix::MultiplyPoint3x4(model, mesh->bounds.center);
        const float depth = -matrix::MultiplyPoint3x4(view, centre).z;
        DrawEntry& e =
            list.emplace_back(DrawEntry{mesh, r->material.get(), mvp, depth, r->sortingOrder,
                                        int(i), r->material->blendMode == BlendMode::Alpha});
        if (f.inFront) {
            // The draw's own pixels: the start of its clip, should covers hide some of them.
            e.clip = {int(std::floor(f.x0)), int(std::floor(f.y0)), int(std::ceil(f.x1)),
                      int(std::ceil(f.y1))};
            e.nearZ = f.nearZ;
            e.farZ = f.farZ;
        }
        e.background = r->background && !e.transparent;
        e.clipped = f.inFront;
        if (Cover c; coverClipping_ && CoverPixels(*r, *mesh, mvp, viewport, c))
            covers.push_back(c);
    }
    ClipToCovers(list, covers, viewport);
    std::sort(list.begin(), list.end(), DrawsBefore);
    // The cached room is drawn into what the camera draws into when that is the screen or the
    // scene target (never a camera's own picture).
    if (cachedRoom) DrawCachedBackground(camera, viewport, list, covers, target);
    bool clipped = false;
    int drawn = 0;
    for (const DrawEntry& e : list) {
        if (e.cached || (e.clipped && e.clip.empty())) continue;  // cached, or behind covers
        if (e.clipped || clipped) b.SetDrawClip(e.clipped ? &e.clip : nullptr);
        clipped = e.clipped;
        b.DrawMesh(*e.mesh, *e.material, e.mvp);
        ++drawn;
    }
    if (clipped) b.SetDrawClip(nullptr);
    lastDrawCount_ = drawn;
}

}  // namespace engine
