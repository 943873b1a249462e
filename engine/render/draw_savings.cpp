/*
 * Works out where boxes land on the screen, then uses that to cut hidden pixels from the draw list
 * and to show a still background from a stored picture. Project gives a box's window rectangle and
 * depth range, and CoverPixels builds on it to turn an opaque renderer into a cover. ClipToCovers
 * trims entries by those covers; DrawCachedBackground compares depth ranges, marks entries as
 * cached and clears. The clips count in both the signature and the stored picture, so they must be
 * settled before DrawCachedBackground runs.
 */
#include "engine/render/draw_savings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/platform/screen.h"
#include "engine/render/background_cache.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// An empty clip means covers hide the whole draw, so the entry is skipped and no empty rectangle
// reaches the backend. The last call lifts the clip, which would otherwise cut whatever is drawn
// next.
void DrawEntries(RenderBackend& b, const std::vector<DrawEntry>& list, bool cachedOnes) {
    for (const DrawEntry& e : list) {
        if (e.cached != cachedOnes || (e.clipped && e.clip.empty())) continue;
        b.SetDrawClip(e.clipped ? &e.clip : nullptr);
        b.DrawMesh(*e.mesh, *e.material, e.mvp);
    }
    b.SetDrawClip(nullptr);
}

// Hashes what the cached picture is made of, in list order, so the cached marks must be set before
// this runs. The clear colour goes in first because it fills the pixels no draw touches.
std::uint64_t Signature(const std::vector<DrawEntry>& list, const Camera& camera) {
    using Cache = BackgroundCache;
    std::uint64_t h = Cache::Fold(Cache::kSeed, &camera.backgroundColor, sizeof(Color));
    for (const DrawEntry& e : list) {
        if (!e.cached) continue;
        const Material& m = *e.material;
        // A mesh or texture edited in place keeps its address, so the version has to be hashed
        // beside the pointer.
        const std::uint64_t versions[2] = {e.mesh->version(),
                                           m.mainTexture ? m.mainTexture->version() : 0};
        const void* identity[3] = {e.mesh, &m, m.mainTexture.get()};
        h = Cache::Fold(h, identity, sizeof identity);
        h = Cache::Fold(h, versions, sizeof versions);
        h = Cache::Fold(h, &m.color, sizeof(Color));
        h = Cache::Fold(h, &e.mvp, sizeof(Matrix4x4));
        // A pixel clipped away is missing from the picture, so a cover that moves must change the
        // hash even when the background stands still.
        const int clip[5] = {e.clipped, e.clip.x0, e.clip.y0, e.clip.x1, e.clip.y1};
        h = Cache::Fold(h, clip, sizeof clip);
    }
    return h;
}

}  // namespace

// Counts the corners past each side in clip space, before the divide, so corners behind the eye
// count too. The rectangle and depths mean something only when inFront is true, and the rectangle
// is not clamped to the viewport.
Footprint Project(const Matrix4x4& mvp, Vector3 lo, Vector3 hi, const int viewport[4]) {
    Footprint f;
    int beyond[6] = {};
    float ndc[6] = {1e30f, 1e30f, 1e30f, -1e30f, -1e30f, -1e30f};  // min x y z, max x y z
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks hi or lo for one axis: corner 5 (binary 101) is
        // hi.x, lo.y, hi.z.
        const Vector4 p = mvp * Vector4(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                        corner & 4 ? hi.z : lo.z, 1.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.z < -p.w;
        beyond[5] += p.z > p.w;
        if (!(p.w > 1e-6f)) {
            f.inFront = false;
            continue;
        }
        const float v[3] = {p.x / p.w, p.y / p.w, p.z / p.w};
        for (int k = 0; k < 3; ++k) {
            ndc[k] = std::min(ndc[k], v[k]);
            ndc[k + 3] = std::max(ndc[k + 3], v[k]);
        }
    }
    // All eight corners must be past the same side. A box with four corners off the left and four
    // off the right may still cross the view, and is kept.
    f.outside = std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
    // Maps -1..1 onto the viewport: with x 100 and width 800, 0.5 becomes 100 + 0.75 * 800 = 700.
    f.x0 = float(viewport[0]) + (ndc[0] * 0.5f + 0.5f) * float(viewport[2]);
    f.x1 = float(viewport[0]) + (ndc[3] * 0.5f + 0.5f) * float(viewport[2]);
    f.y0 = float(viewport[1]) + (ndc[1] * 0.5f + 0.5f) * float(viewport[3]);
    f.y1 = float(viewport[1]) + (ndc[4] * 0.5f + 0.5f) * float(viewport[3]);
    f.nearZ = ndc[2];
    f.farZ = ndc[5];
    return f;
}

// Only an opaque, depth-tested material qualifies: a blended one lets the background through, and
// one without the depth test writes no depth.
bool CoverPixels(const Renderer& r, const Mesh& mesh, const Matrix4x4& mvp, const int viewport[4],
                 Cover& out) {
    const Rect& c = r.cover;
    if (!(c.width > 0.0f && c.height > 0.0f)) return false;
    const Material& m = *r.material;
    if (m.blendMode != BlendMode::Opaque || !m.depthTest) return false;
    const Bounds& box = mesh.VertexBounds();
    const float z = box.center.z;
    const auto window = [&](float x, float y) {
        const Vector4 p = mvp * Vector4(x, y, z, 1.0f);
        return Vector2(float(viewport[0]) + (p.x / p.w * 0.5f + 0.5f) * float(viewport[2]),
                       float(viewport[1]) + (p.y / p.w * 0.5f + 0.5f) * float(viewport[3]));
    };
    const Vector2 a = window(c.x, c.y), b = window(c.xMax(), c.y), d = window(c.x, c.yMax());
    constexpr float kSquare = 0.01f;  // pixels
    // The bottom edge must be level and the left edge upright. A point at or behind the eye gives
    // meaningless values here; the inFront test below rejects that case.
    if (std::abs(a.y - b.y) > kSquare || std::abs(a.x - d.x) > kSquare) return false;
    const Footprint f = Project(mvp, Vector3(c.x, c.y, box.min().z),
                                Vector3(c.xMax(), c.yMax(), box.max().z), viewport);
    if (!f.inFront) return false;
    out.pixels = PixelsInside(f.x0, f.y0, f.x1, f.y1);
    out.farDepth = f.farZ;
    return !out.pixels.empty();
}

// On entry a set clipped flag means clip holds the draw's own window rectangle; entries without it
// are left alone. On return the flag means that covers took something away. An unknown nearZ of
// -1e30 is behind no cover, so such a draw keeps its pixels.
void ClipToCovers(std::vector<DrawEntry>& list, const std::vector<Cover>& covers,
                  const int viewport[4]) {
    const PixelRect screen{viewport[0], viewport[1], viewport[0] + viewport[2],
                           viewport[1] + viewport[3]};
    // Fixed before the loop, so the pieces appended below are not clipped again.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        DrawEntry& e = list[i];
        if (!e.clipped) continue;
        const PixelRect own{std::max(e.clip.x0, screen.x0), std::max(e.clip.y0, screen.y0),
                            std::min(e.clip.x1, screen.x1), std::min(e.clip.y1, screen.y1)};
        e.clipped = false;
        if (covers.empty() || !e.material->depthTest || own.empty()) continue;
        DrawParts parts;
        const int n = VisibleParts(own, e.nearZ, covers, parts);
        if (n == 1 && parts[0] == own) continue;
        e.clipped = true;
        e.clip = n > 0 ? parts[0] : PixelRect{};
        for (int p = 1; p < n; ++p) {
            // Copies from list[i] rather than e, because an earlier push_back may have moved the
            // storage. The piece keeps its sort keys but sits at the end of the list.
            DrawEntry copy = list[i];
            copy.clip = parts[std::size_t(p)];
            list.push_back(copy);
        }
    }
}

void DrawCachedBackground(Camera& camera, const int viewport[4], std::vector<DrawEntry>& list,
                          const std::vector<Cover>& covers, RenderTexture* scene) {
    RenderBackend& b = Graphics::backend();
    const int width = scene ? scene->width() : Screen::width();
    const int height = scene ? scene->height() : Screen::height();
    const bool solid = camera.clearFlags == CameraClearFlags::SolidColor;
    // The camera's clear, left to this: all of it unless the cached picture is shown.
    auto clearAll = [&] {
        if (solid) b.Clear(true, true, camera.backgroundColor);
    };
    if (!b.cachesPictures() || !solid || viewport[0] != 0 || viewport[1] != 0 ||
        viewport[2] != width || viewport[3] != height) {
        clearAll();
        return;
    }
    // One entry with an unknown farZ raises this to 1e30, and then nothing is cached this frame.
    float frontFar = -1e30f;  // the farthest point of everything else
    for (const DrawEntry& e : list)
        if (!e.background) frontFar = std::max(frontFar, e.farZ);
    float backNear = 1e30f;
    bool any = false;
    for (DrawEntry& e : list) {
        // Behind everything else, or a draw in front could be hidden by one cached.
        e.cached = e.background && e.nearZ > frontFar + 1e-5f;
        if (e.cached) backNear = std::min(backNear, e.nearZ);
        any = any || e.cached;
    }
    if (!any) {
        clearAll();
        return;
    }
    if (!camera.backgroundCache) camera.backgroundCache = std::make_shared<BackgroundCache>();
    BackgroundCache& cache = *camera.backgroundCache;
    const BackgroundCache::Use use = cache.Next(Signature(list, camera), viewport[2], viewport[3]);
    // With their marks removed, the background draws count as ordinary draws again, over a full
    // clear.
    if (use == BackgroundCache::Use::DrawDirect) {
        for (DrawEntry& e : list)
            e.cached = false;
        clearAll();
        return;
    }
    if (use == BackgroundCache::Use::RenderThenShow) {
        b.SetTarget(&cache.target(), viewport[2], viewport[3]);
        b.SetViewport(0, 0, viewport[2], viewport[3]);
        b.Clear(true, true, camera.backgroundColor);
        DrawEntries(b, list, true);
        // Changing the target does not bring its viewport back, so the camera's is set again
        // below.
        b.SetTarget(scene, Screen::width(), Screen::height());
        cache.FinishFill();
        b.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    // The copy fills every pixel but those of the covers in front of the background, and
    // those are theirs: only the depth needs clearing.
    b.Clear(false, true, camera.backgroundColor);
    const PixelRect screen{0, 0, viewport[2], viewport[3]};
    DrawParts parts;
    // Uses the nearest cached draw, so a cover that takes pixels from the copy is in front of all
    // of the cached draws. With no parts left, nothing is copied.
    const int n = VisibleParts(screen, backNear, covers, parts);
    for (int p = 0; p < n; ++p)
        cache.Show(parts[std::size_t(p)] == screen ? nullptr : &parts[std::size_t(p)]);
}

}  // namespace engine
