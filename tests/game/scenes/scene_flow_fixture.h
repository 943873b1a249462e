#pragma once
// A headless world with the real loader scene, two small scenes to move between and a private
// preferences folder, for the scene-flow tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/scenes/loader_scene.h"
#include "engine/audio/audio_listener.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/fullscreen_quad.h"
#include "game/common/shared_game_state.h"

namespace game::testing {

inline constexpr const char* kSceneA = "FlowTestA";
inline constexpr const char* kSceneB = "FlowTestB";

struct SceneFlowWorld {
    engine::HeadlessHarness harness;
    std::filesystem::path dir;

    SceneFlowWorld() {
        dir = std::filesystem::temp_directory_path() /
              ("tress-flow-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        engine::PersistentData::SetPath(dir.string());
        engine::Prefs::Reload();
        SharedGameState::ResetForTests();
        FullscreenQuad::ResetForTests();
        engine::AudioListener::SetVolume(1.0f);
        content::RegisterLoaderScene();
        engine::SceneManager::Register(kSceneA, [] { engine::GameObject::Create("InA"); });
        engine::SceneManager::Register(kSceneB, [] { engine::GameObject::Create("InB"); });
        engine::SceneManager::LoadScene(kSceneA);
        harness.Step();
    }
    ~SceneFlowWorld() {
        engine::Prefs::Reload();
        engine::PersistentData::ClearOverride();
        engine::AudioListener::SetVolume(1.0f);
        std::filesystem::remove_all(dir);
    }
    const std::string& scene() const { return engine::SceneManager::GetActiveSceneName(); }
    // Steps until the scene is showing or the frames run out; the frames it took, or -1.
    int StepUntilScene(const std::string& name, int maxFrames = 200) {
        for (int i = 1; i <= maxFrames; ++i) {
            harness.Step();
            if (scene() == name) return i;
        }
        return -1;
    }
};

}  // namespace game::testing
