#pragma once
// Renderer: the base of everything drawn by cameras. Subclasses give the mesh to draw this frame
// (MeshRenderer, SkinnedMeshRenderer, LineRenderer, TrailRenderer; particle systems and strand
// ribbons may derive too). Every active, enabled renderer is drawn by each camera whose culling
// mask has its object's layer. Opaque ones draw front to back by view depth, transparent ones
// back to front, then by sortingOrder.
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
public:
    ~Renderer() override;

    std::shared_ptr<Material> material;
    int sortingOrder = 0;  // ties of view depth: lower first
    // A rectangle of the mesh's own xy plane that the mesh fills with opaque colour wherever it
    // is drawn (none when empty). Draws wholly behind it leave its pixels out (cover_clip.h);
    // only an opaque, depth-tested material counts.
    Rect cover;
    // Far and still (a room's wall): when its camera caches its background, drawn from there.
    bool background = false;

    // The mesh to draw, or null for nothing this frame. Called just before drawing.
    virtual const Mesh* GetDrawMesh() = 0;
    // Mesh space to world space for the draw (the transform's, unless the mesh is in world space).
    virtual Matrix4x4 GetDrawMatrix() const;
    // World-space box around what is drawn.
    Bounds bounds();
    bool isVisible() const { return isActiveAndEnabled() && material != nullptr; }

    // Every renderer alive, in no particular order (render pipeline).
    static const std::vector<Renderer*>& all() { return registry_; }

protected:
    Renderer();

private:
    std::size_t registryIndex_ = 0;
    static inline std::vector<Renderer*> registry_;
};

// MeshFilter: holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
};

// MeshRenderer: draws its object's MeshFilter mesh with the material.
class MeshRenderer : public Renderer {
public:
    const Mesh* GetDrawMesh() override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace engine
