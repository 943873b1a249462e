#pragma once
// The render pipeline's draw list entry, and the two savings made on the list before drawing:
// draws behind covers clipped to what the covers leave (cover_clip.h), and the camera's still
// background shown from its cached picture (background_cache.h). Render pipeline only.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/cover_clip.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Renderer;

struct DrawEntry {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 mvp;    // view-projection times the renderer's own matrix
    float viewDepth;  // distance in front of the camera
    int sortingOrder;
    int order;  // registry position: keeps ties stable
    bool transparent;
    // Device depth of its nearest and farthest point (unknown, reaching round the eye: the
    // whole range, so that nothing counts as wholly behind or in front of it).
    float nearZ = -1e30f, farZ = 1e30f;
    bool clipped = false;  // drawn only inside clip (empty: not at all)
    PixelRect clip;
    bool background = false;  // may come from the camera's cached picture
    bool cached = false;      // does this frame
};

// Where a box lands through mvp: whether it lies wholly beyond one side of the view (then none
// of its triangles can reach the screen; a software rasteriser would still transform and clip
// each of them, and the tools on the table's other pages alone are thousands), and, when all of
// it is in front of the eye, its window rectangle and nearest and farthest device depth.
struct Footprint {
    bool outside = false, inFront = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, nearZ = 0, farZ = 0;
};

Footprint Project(const Matrix4x4& mvp, Vector3 lo, Vector3 hi, const int viewport[4]);

// The pixels a renderer's cover surely fills through mvp, when its rectangle stays a rectangle
// on the screen (no turn, no slant).
bool CoverPixels(const Renderer& r, const Mesh& mesh, const Matrix4x4& mvp, const int viewport[4],
                 Cover& out);

// Clips every depth-tested draw to what the covers in front of it leave; a draw that keeps
// all its pixels goes unclipped, one split in two becomes two entries.
void ClipToCovers(std::vector<DrawEntry>& list, const std::vector<Cover>& covers,
                  const int viewport[4]);

// The camera's background: the opaque draws marked as such that lie behind everything else it
// draws. Shown from the cached picture when it is still, drawn into it when it has just come
// to rest; marks the draws it covers as cached. Only for a camera that clears the whole of
// what it draws into: the screen, or `scene` (the smaller scene target of a large screen).
// Does the camera's clear too: the colour is left alone when the cached picture covers it.
void DrawCachedBackground(Camera& camera, const int viewport[4], std::vector<DrawEntry>& list,
                          const std::vector<Cover>& covers, RenderTexture* scene);

}  // namespace engine
