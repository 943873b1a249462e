#pragma once
// Front door of the particles module: ParticleSystem simulates on game time (after LateUpdate),
// ParticleSystemRenderer draws its particles as camera-facing textured quads. content/ builds
// particle prefabs from both and registers them under "Particles/".
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
