/*
 * Loads the scene named by IntroPlayer::kStartScene as soon as the component starts.
 */
#include "game/scenes/load_start_scene.h"

#include "engine/scene/scene_manager.h"
#include "game/scenes/intro_player.h"

namespace game {

void LoadStartScene::Start() {
    engine::SceneManager::LoadScene(IntroPlayer::kStartScene);
}

}  // namespace game
