#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

struct DrawEntry {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 mvp;    // view-projection times the renderer's own matrix
    float viewDepth;  // distance in front of the camera
    int sortingOrder;
    int order;  // registry position: keeps ties stable
    bool transparent;
};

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

// Whether a box, taken through mvp, lies wholly beyond one side of the view: then none of its
// triangles can reach the screen. A software rasteriser would still transform and clip each of
// them, and the tools on the table's other pages alone are thousands.
bool OutsideView(const Matrix4x4& mvp, const Bounds& box) {
    const Vector3 lo = box.min(), hi = box.max();
    int beyond[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 p = mvp * Vector4(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                        corner & 4 ? hi.z : lo.z, 1.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.z < -p.w;
        beyond[5] += p.z > p.w;
    }
    return std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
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
        b.SetTarget(nullptr, Screen::width(), Screen::height());
        b.SetViewport(0, 0, Screen::width(), Screen::height());
        b.Clear(true, true, Color::Black());
    }
    for (Camera* c : cameras)
        RenderCamera(*c);
    Graphics::SetActiveRenderTarget(nullptr);
    b.SetTarget(nullptr, Screen::width(), Screen::height());
    b.SetViewport(0, 0, Screen::width(), Screen::height());
}

void RenderPipeline::RenderCamera(Camera& camera) {
    RenderBackend& b = Graphics::backend();
    RenderTexture* target =
        camera.targetTexture ? camera.targetTexture.get() : Graphics::activeRenderTarget();
    b.SetTarget(target, Screen::width(), Screen::height());
    const Rect px = camera.pixelRect();
    b.SetViewport(int(px.x + 0.5f), int(px.y + 0.5f), camera.pixelWidth(), camera.pixelHeight());
    if (camera.clearFlags == CameraClearFlags::SolidColor)
        b.Clear(true, true, camera.backgroundColor);
    else if (camera.clearFlags == CameraClearFlags::Depth)
        b.Clear(false, true, camera.backgroundColor);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProj = camera.projectionMatrix() * view;
    auto& list = DrawList();
    list.clear();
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
        if (OutsideView(mvp, mesh->VertexBounds())) continue;
        const Vector3 centre = matrix::MultiplyPoint3x4(model, mesh->bounds.center);
        const float depth = -matrix::MultiplyPoint3x4(view, centre).z;
        list.push_back({mesh, r->material.get(), mvp, depth, r->sortingOrder, int(i),
                        r->material->blendMode == BlendMode::Alpha});
    }
    std::sort(list.begin(), list.end(), DrawsBefore);
    for (const DrawEntry& e : list)
        b.DrawMesh(*e.mesh, *e.material, e.mvp);
    lastDrawCount_ = int(list.size());
}

}  // namespace engine
