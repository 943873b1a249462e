#include "engine/platform/engine_systems.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
bool gInstalled = false;
}

void InstallEngineSystems(const EngineSystemsOptions& options) {
    if (gInstalled) return;
    gInstalled = true;
    World& world = World::Get();
    // Input first: the platform's pump and scripted input apply their events after it.
    world.AddSystem(FramePhase::PlatformEvents, "input", [] { Input::BeginFrame(); });

    // Sources keep their state in game time; the device only hears it. Without a device the
    // null backend stays.
    if (!options.nullBackends) AudioSystem::SetBackend(OpenALAudioBackend::Open());
    world.AddSystem(FramePhase::Simulation, "audio", [] { AudioSystem::Update(); });
}

bool EngineSystemsInstalled() {
    return gInstalled;
}

}  // namespace engine
