#include "engine/runtime/engine_systems.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/time.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/display.h"
#include "engine/runtime/input_script.h"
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
    // The display pumps only when one is open; tests and headless runs skip it.
    world.AddSystem(FramePhase::PlatformEvents, "platform", [] {
        Display::PumpEvents();
        InputScript::FrameTick();
    });
    // Script lines that name objects, once the frame's scene change has built them.
    world.AddSystem(FramePhase::Input, "script objects", [] { InputScript::ObjectTick(); });
    world.AddSystem(FramePhase::Input, "canvas", [] { Canvas::ProcessInput(); });
    world.AddSystem(FramePhase::Input, "gestures", [] {
        FingerGestures::screenDpi = Screen::dpi();
        FingerGestures::Update();
    });
    world.AddSystem(FramePhase::Animation, "animation",
                    [] { Animation::UpdateAll(Time::deltaTime()); });
    world.AddSystem(FramePhase::Animation, "tweens", [] { Tween::UpdateAll(Time::deltaTime()); });
    world.AddSystem(FramePhase::Simulation, "particles",
                    [] { ParticleSystem::SimulateAll(Time::deltaTime()); });
    // Skinning runs whether or not a camera sees the mesh.
    world.AddSystem(FramePhase::Simulation, "skinning", [] { SkinnedMeshRenderer::SkinAll(); });
    // Sources keep their state in game time; the device only hears it. Without a device the
    // null backend stays.
    if (!options.nullBackends) AudioSystem::SetBackend(OpenALAudioBackend::Open());
    world.AddSystem(FramePhase::Simulation, "audio", [] { AudioSystem::Update(); });
    world.AddSystem(FramePhase::Render, "cameras", [] { RenderPipeline::RenderFrame(); });
    world.AddSystem(FramePhase::GuiBegin, "gui", [] {
        GUI::BeginFrame();
        Canvas::DrawAll();
    });
    world.AddSystem(FramePhase::GuiEnd, "gui", [] { GUI::EndFrame(); });
    world.AddSystem(FramePhase::Present, "present", [] { Display::Present(); });
}

bool EngineSystemsInstalled() {
    return gInstalled;
}

}  // namespace engine
