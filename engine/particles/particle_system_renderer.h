#pragma once
// ParticleSystemRenderer: draws the ParticleSystem on its object as textured quads that face the
// main camera (the material's main texture on each, tinted by the particle's colour). The quads
// are rewritten in place once per frame, in the system's simulation space; nothing is allocated
// once the mesh has grown to the system's maxParticles.
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    const Mesh* GetDrawMesh() override;
    // Identity for world-space systems, the object's matrix for local ones.
    Matrix4x4 GetDrawMatrix() const override;
    const Mesh& mesh() const { return mesh_; }
    // Sizes the quad arrays for `particles` now, so the first frames drawn allocate nothing.
    void ReserveQuads(int particles);

    // Writes one quad per particle into mesh: centred on the particle, `size` wide along right
    // and up (unit axes in the particles' space), corners counter-clockwise as seen from the
    // front, uv (0,0) at the bottom left.
    static void BuildQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                           Mesh& mesh);

private:
    Mesh mesh_;
    Ref<ParticleSystem> system_;
    int builtFrame_ = -1;
};

}  // namespace engine
