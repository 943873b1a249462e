#include "app/game_setup.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "content/scenes/first_frame_prefetch.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/salon_scene.h"
#include "content/scenes/start_screen.h"
#include "content/services/register_services.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/log.h"
#include "engine/render/scene_resolution.h"
#include "engine/runtime/engine_systems.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/common/shared_game_state.h"
#include "game/salon/save_hair.h"
#include "game/salon_setup/tool_operation_table.h"

namespace app {

bool SetUpGame(const Options& options, const engine::DisplayOptions& display) {
    if (engine::EngineSystemsInstalled()) {
        // A bench's harness hooked the systems in with the null device: the game plays sound.
        engine::AudioSystem::SetBackend(engine::OpenALAudioBackend::Open());
    } else {
        engine::InstallEngineSystems({.nullBackends = false});
    }
    if (options.scenePixels >= 0) engine::SceneResolution::SetPixelBudget(options.scenePixels);
    // Everything is registered before the display opens: nothing here draws, and the first
    // scene's slow loads can then be made on a worker while the GL driver loads.
    game::ToolOperationTable::Install();
    content::RegisterSounds();
    content::RegisterSalonScene();
    content::RegisterLoaderScene();
    content::RegisterServices();
    content::RegisterFirstScene();
    content::RegisterStartScreen();
    game::SaveHair::developerSwitch = options.showSaveButton;
    if (!options.character.empty()) {
        // A developer may name the customer instead of choosing a portrait; its haircut is
        // <name>1.
        auto& state = game::SharedGameState::Instance();
        state.currentModel = state.currentCharacterName = options.character;
        std::string haircut = options.character + "1";
        for (char& ch : haircut)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        state.currentHaircut = haircut;
    }
    if (!options.haircut.empty())
        game::SharedGameState::Instance().currentHaircut = options.haircut;
    // The game opens in its first scene; a developer may name a scene, or a customer to go
    // straight into the salon with.
    std::string firstScene = content::kFirstSceneName;
    if (!options.character.empty()) firstScene = content::kSalonSceneName;
    if (!options.scene.empty()) {
        if (!engine::SceneManager::IsRegistered(options.scene)) {
            std::fprintf(stderr, "tress: no scene named '%s'\n",
                         engine::Log::Escape(options.scene).c_str());
            TearDownGame();
            return false;
        }
        firstScene = options.scene;
    }
    content::PrefetchFirstFrame(firstScene);
    if (!engine::Display::Open(display))
        engine::Log::Warning("[app] no window and no GL context: running without drawing");
    engine::SceneManager::LoadScene(firstScene);
    return true;
}

void TearDownGame() {
    engine::World::Reset();
    engine::AudioSystem::Shutdown();
    engine::Display::Close();
}

}  // namespace app
