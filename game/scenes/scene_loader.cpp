/*
 * Turns levelToLoad into a scene that is registered and is not the loader itself, then starts
 * loading it in the background.
 */
#include "game/scenes/scene_loader.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/common/shared_game_state.h"
#include "game/scenes/auto_fade.h"

namespace game {

void SceneLoader::Start() {
    engine::Resources::UnloadUnusedAssets();
    // A copy: the fallback below changes only this local name, and the game state keeps the one
    // asked for.
    std::string level = SharedGameState::Instance().levelToLoad;
    // The loader itself would only load the loader again, for ever.
    if (level == AutoFade::kLoaderScene || !engine::SceneManager::IsRegistered(level)) {
        engine::Log::Error("[scenes] the loader cannot go on to \"" + level + "\"; going to " +
                           kFallbackScene);
        level = kFallbackScene;
    }
    engine::SceneManager::LoadSceneAsync(level);
}

}  // namespace game
