/*
 * Turns the particles of a system into one mesh of camera-facing quads. GetDrawMesh finds the
 * system, takes the main camera's axes, brings them into the simulation space and has BuildQuads
 * rewrite the mesh, which is reused for the rest of the frame. GetDrawMatrix must agree with that
 * choice of space, since the vertices are written in it.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

const Mesh* ParticleSystemRenderer::GetDrawMesh() {
    ParticleSystem* ps = system_.Get();
    if (!ps) {
        ps = GetComponent<ParticleSystem>();
        system_ = ps;
    }
    if (!ps) return nullptr;
    // Cameras draw one after another in a frame; the particles only move between frames.
    if (builtFrame_ == Time::frameCount() && mesh_.vertexCount() == 4 * ps->particleCount())
        return &mesh_;
    // Reached on a new frame, or when the particle count no longer matches the mesh, as after an
    // Emit or Clear between two cameras.
    builtFrame_ = Time::frameCount();
    Vector3 right(1, 0, 0), up(0, 1, 0);
    if (const Camera* cam = Camera::main()) {
        right = cam->transform()->right();
        up = cam->transform()->up();
    }
    if (ps->simulationSpace == SimulationSpace::Local) {
        // Into the object's space, keeping world sizes whatever the object's scale.
        const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        // The draw matrix scales the quads again, so the axes shrink by the same factor first: at
        // an object scale of 2 they become 0.5 long, and a quad 0.1 wide is 0.05 in local units
        // and 0.1 in the world.
        right = matrix::MultiplyVector(toLocal, right);
        up = matrix::MultiplyVector(toLocal, up);
    }
    BuildQuads(*ps, right, up, mesh_);
    return &mesh_;
}

Matrix4x4 ParticleSystemRenderer::GetDrawMatrix() const {
    const ParticleSystem* ps = system_.Get();
    // A const method cannot fill system_, so it looks the component up each time until GetDrawMesh
    // has cached it.
    if (!ps) ps = GetComponent<ParticleSystem>();
    if (ps && ps->simulationSpace == SimulationSpace::World) return Matrix4x4(1.0f);
    return transform()->localToWorldMatrix();
}

// Each quad takes four vertices and six indices, so 100 particles need room for 400 and 600. A
// negative count reserves nothing.
void ParticleSystemRenderer::ReserveQuads(int particles) {
    const std::size_t n = std::size_t(std::max(particles, 0));
    mesh_.vertices.reserve(n * 4);
    mesh_.colors32.reserve(n * 4);
    mesh_.uv.reserve(n * 4);
    mesh_.triangles.reserve(n * 6);
}

void ParticleSystemRenderer::BuildQuads(const ParticleSystem& system, const Vector3& right,
                                        const Vector3& up, Mesh& mesh) {
    const auto& particles = system.particles();
    const std::size_t n = particles.size();
    // Growing straight to the system's limit avoids reallocating as the particle count climbs.
    const std::size_t capacity = std::size_t(std::max(system.maxParticles, int(n)));
    if (mesh.vertices.capacity() < capacity * 4) {
        mesh.vertices.reserve(capacity * 4);
        mesh.colors32.reserve(capacity * 4);
        mesh.uv.reserve(capacity * 4);
        mesh.triangles.reserve(capacity * 6);
    }
    mesh.vertices.resize(n * 4);
    mesh.colors32.resize(n * 4);
    mesh.uv.resize(n * 4);
    mesh.triangles.resize(n * 6);
    const Color start = Color::White();
    const Color& tint = system.endColorTint;
    // White multiplies by one, so an untinted system can skip the colour conversions for every
    // particle.
    const bool tinted = !(tint == start);
    Vector3 lo(0.0f), hi(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        const float life = p.lifetime > 0.0f ? Clamp01(p.age / p.lifetime) : 1.0f;
        // With size 0.2, endSizeFactor 0.5 and half of the life gone, the factor is 0.75 and half
        // comes to 0.075.
        const float half = 0.5f * p.size * LerpUnclamped(1.0f, system.endSizeFactor, life);
        const Vector3 r = right * half, u = up * half;
        Vector3* v = &mesh.vertices[i * 4];
        v[0] = p.position - r - u;
        v[1] = p.position + r - u;
        v[2] = p.position + r + u;
        v[3] = p.position - r + u;
        Color32 c = p.color;
        if (tinted) c = Color32(Color(p.color) * Color::Lerp(start, tint, life));
        for (int k = 0; k < 4; ++k)
            mesh.colors32[i * 4 + std::size_t(k)] = c;
        Vector2* uv = &mesh.uv[i * 4];
        uv[0] = {0, 0};
        uv[1] = {1, 0};
        uv[2] = {1, 1};
        uv[3] = {0, 1};
        const auto base = std::uint32_t(i * 4);
        std::uint32_t* t = &mesh.triangles[i * 6];
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad, with base
        // 4, gets 4, 5, 6 and 4, 6, 7.
        t[0] = base;
        t[1] = base + 1;
        t[2] = base + 2;
        t[3] = base;
        t[4] = base + 2;
        t[5] = base + 3;
        const Vector3 ext(half * 1.5f);  // covers the quad however it turns
        // The first particle replaces the initial zeros, which would otherwise pull the origin
        // into the bounds. With no particles the bounds stay a point at the origin.
        lo = i == 0 ? p.position - ext : glm::min(lo, p.position - ext);
        hi = i == 0 ? p.position + ext : glm::max(hi, p.position + ext);
    }
    mesh.bounds.SetMinMax(lo, hi);
    mesh.MarkChanged();
}

}  // namespace engine
