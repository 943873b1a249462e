/*
 * Builds a scene of just a white-backed camera and the intro player, and registers that builder
 * under the scene's name.
 */
#include "content/scenes/first_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/scenes/intro_player.h"

namespace content {

void BuildFirstScene() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->backgroundColor = engine::Color::White();  // the start screen opens under white
    engine::GameObject::Create("IntroPlayer")->AddComponent<game::IntroPlayer>();
}

void RegisterFirstScene() {
    // The objects are created when the builder runs, not here, so each run makes a new set.
    engine::SceneManager::Register(kFirstSceneName, [] { BuildFirstScene(); });
}

}  // namespace content
