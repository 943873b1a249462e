// The styling tools in the whole salon: the comb in hand at start drags the strands it catches,
// the curler (picked as the tools table picks it) curls the strands it rubs, with its steam at
// the finger until the finger lifts. The table's own picking is tested with the table.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/tools/touch_handler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

Vector2 Screen(Vector3 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// A finger stroke through world points, one input frame per point.
void Stroke(engine::HeadlessHarness& harness, const std::vector<Vector3>& path) {
    engine::Input::QueueFingerDown(0, Screen(path.front()));
    harness.Step();
    for (const Vector3& p : path) {
        engine::Input::QueueFingerMove(0, Screen(p));
        harness.Step();
    }
}

TEST(StylingSalonTest, TheCombDragsStrandsAndTheCurlerCurlsThemUnderItsSteam) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 2.0f);
    auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    ASSERT_GT(holder->hairCount, 0);
    ASSERT_EQ(game::SharedGameState::Instance().activeTool(), game::kComb);

    // Catch a strand by its tip and pull it down and out.
    game::Hair* pulled = holder->hairs[0].Get();
    const Vector3 tip = pulled->transform()->TransformPoint(Vector3(pulled->p[3], 0.0f));
    std::vector<Vector3> path;
    for (int i = 0; i <= 20; ++i)
        path.push_back({tip.x - 0.01f * float(i), tip.y - 0.02f * float(i), 0.0f});
    const Vector2 rootBefore = pulled->p[0];
    const Vector2 tipBefore = pulled->p[3];
    Stroke(harness, path);
    EXPECT_GT(glm::distance(pulled->p[3], tipBefore), 0.1f) << "the strand followed the comb";
    EXPECT_EQ(pulled->p[0], rootBefore);
    engine::Input::QueueFingerUp(0, Screen(path.back()));
    harness.Step();

    game::SharedGameState::Instance().setActiveTool(game::kCurl);
    harness.Step();
    ASSERT_EQ(game::SharedGameState::Instance().activeTool(), game::kCurl);
    auto* steam = GameObject::Find("CurlSteamParticle")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(steam, nullptr);

    std::vector<float> curlBefore;
    for (auto& h : holder->hairs)
        curlBefore.push_back(h->curlFactor);
    // Rub back and forth over the middle of a strand for a second.
    game::Hair* rubbed = holder->hairs[std::size_t(holder->hairCount / 2)].Get();
    const Vector3 mid = rubbed->transform()->TransformPoint(Vector3(rubbed->p[1], 0.0f));
    path.clear();
    for (int i = 0; i < 60; ++i)
        path.push_back(mid + Vector3(i % 2 ? 0.03f : -0.03f, 0.0f, 0.0f));
    Stroke(harness, path);
    EXPECT_TRUE(steam->isPlaying());
    EXPECT_NEAR(steam->transform()->position().z, 0.3f, 1e-5f);
    int curled = 0;
    for (std::size_t j = 0; j < curlBefore.size(); ++j)
        curled += holder->hairs[j]->curlFactor > curlBefore[j];
    EXPECT_GT(curled, 0);
    EXPECT_GT(rubbed->curlFactor, curlBefore[std::size_t(holder->hairCount / 2)] + 0.3f)
        << "a second of contact curls by about 0.6";
    engine::Input::QueueFingerUp(0, Screen(path.back()));
    harness.Step();
    EXPECT_FALSE(steam->isPlaying()) << "the finger lifted";
}

}  // namespace
