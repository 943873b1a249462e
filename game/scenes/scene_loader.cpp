#include "game/scenes/scene_loader.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/salon/shared_game_state.h"

namespace game {

void SceneLoader::Start() {
    engine::Resources::UnloadUnusedAssets();
    std::string level = SharedGameState::Instance().levelToLoad;
    if (!engine::SceneManager::IsRegistered(level)) {
        engine::Log::Error("[scenes] no scene named \"" + level + "\" to load; going to " +
                           kFallbackScene);
        level = kFallbackScene;
    }
    engine::SceneManager::LoadSceneAsync(level);
}

}  // namespace game
