#pragma once
// HairCutoff: the piece of a strand that falls away after a cut. It copies the strand's ribbon
// from the cut on (before the strand is resampled) into a small mesh of its own on its object,
// drifts down 2.8 units over 1.4 s while it turns, then leaves the scene: back to a pool of
// inactive pieces the next cuts reuse, or destroyed with everything it made when that is full.
// The pool is filled when a head is set up, so cutting and shaving build no objects.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class CustomLineRenderer;
class Hair;

class HairCutoff : public engine::Component {
public:
    static constexpr float kFallSeconds = 1.4f;
    static constexpr float kFallDistance = 2.8f;
    static constexpr float kTurnSeconds = 1.0f;
    // Pieces kept for reuse: a shaver sweep over a full head drops one piece per strand within
    // one fall.
    static constexpr int kPoolSize = 64;

    // Tops the pool up to kPoolSize inactive pieces in the active scene, each with its mesh
    // arrays sized for a whole strand of `pointsPerStrand` drawn points.
    static void FillPool(int pointsPerStrand);
    static int PooledCount();  // tests

    // A piece of hair's ribbon from vertex startIndex on, already falling, on a pooled or new
    // object.
    static HairCutoff* Spawn(Hair& hair, int startIndex);

    // Builds the piece's mesh from the strand's shared arrays and starts its fall.
    void StartAnimating();
    // The fall's end: deactivates the piece into the pool, or destroys its mesh, mesh filter,
    // mesh renderer and object when the pool is full.
    void RemoveMe();

    CustomLineRenderer* lineRenderer = nullptr;  // the cut strand's ribbon; read at start only
    int startIndex = 0;   // first ribbon vertex of the piece: 2 x the drawn point at the cut
    int indexOffset = 0;  // the strand's offset in the shared arrays, copied at start

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

private:
    void MakeParts();

    std::shared_ptr<engine::Mesh> mesh_;
    engine::Ref<engine::MeshFilter> filter_;
    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
