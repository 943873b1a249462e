#include "engine/platform/engine_systems.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
bool gInstalled = false;
}

void InstallEngineSystems(const EngineSystemsOptions& options) {
    if (gInstalled) return;
    gInstalled = true;
    (void)options;
    World& world = World::Get();
    // Input first: the platform's pump and scripted input apply their events after it.
    world.AddSystem(FramePhase::PlatformEvents, "input", [] { Input::BeginFrame(); });
    world.AddSystem(FramePhase::Input, "gestures", [] { FingerGestures::Update(); });
    world.AddSystem(FramePhase::Animation, "animation",
                    [] { Animation::UpdateAll(Time::deltaTime()); });
    world.AddSystem(FramePhase::Animation, "tweens", [] { Tween::UpdateAll(Time::deltaTime()); });
    world.AddSystem(FramePhase::Simulation, "particles",
                    [] { ParticleSystem::SimulateAll(Time::deltaTime()); });
}

bool EngineSystemsInstalled() {
    return gInstalled;
}

}  // namespace engine
