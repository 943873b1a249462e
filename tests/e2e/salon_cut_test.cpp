// A haircut in the whole salon: Pako arrives with the stored haircut, a tap on the table picks
// the scissors, one stroke across the head shortens the strands it crosses, and the pieces
// fall and are gone with everything they made.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/touch_handler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Goes through the main camera, so it can only be called once a scene with one is loaded; the
// depth in s.z is dropped because fingers are queued as 2D points.
Vector2 Screen(Vector3 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

TEST(SalonCutE2ETest, TheScissorsCutAcrossTheHeadAndThePiecesFallAway) {
    engine::HeadlessHarness harness;
    // The order matters: the state is cleared before the scene loads so nothing carries over from
    // an earlier test, and the scene is registered before it is loaded by name.
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 2.0f);  // in, and settled
    GameObject* setup = GameObject::Find("SetupScene");
    ASSERT_NE(setup, nullptr);
    auto* holder = setup->GetComponent<game::CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    // Fatal, because the next line reads hairs[0].
    ASSERT_GT(holder->hairCount, 0);
    EXPECT_TRUE(holder->hairs[0]->customLineRenderer->flipped) << "pako1 was laid over the hair";
    ASSERT_NE(GameObject::Find("ScissorsTrailRenderer"), nullptr);

    const Vector2 scissors = Screen(GameObject::Find("Scissors")->transform()->position());
    // Down and up are queued with a frame stepped after each, so the tap spans two frames.
    engine::Input::QueueFingerDown(0, scissors);
    harness.Step();
    engine::Input::QueueFingerUp(0, scissors);
    harness.Step();
    ASSERT_EQ(game::SharedGameState::Instance().activeTool(), game::kCut);

    // Lengths are copied out by index before the stroke; the comparison below relies on
    // holder->hairs keeping its order and size.
    std::vector<float> before;
    for (auto& h : holder->hairs)
        before.push_back(h->length);
    // Cheek height, across the whole head from one side to the other.
    const Vector3 from{-1.5f, 0.7f, 0.0f}, to{1.5f, 0.7f, 0.0f};
    engine::Input::QueueFingerDown(0, Screen(from));
    harness.Step();
    int sawPieces = 0;
    // Twenty equal moves of 0.15 world units, one per frame: i = 1 is at x = -1.35, i = 10 at 0
    // and i = 20 at 1.5.
    for (int i = 1; i <= 20; ++i) {
        engine::Input::QueueFingerMove(0, Screen(from + (to - from) * (float(i) / 20.0f)));
        harness.Step();
        // Keeps the highest count seen on any frame of the stroke, so pieces that vanish before it
        // ends still count.
        sawPieces = std::max(sawPieces, int(engine::FindObjectsOfType<game::HairCutoff>().size()));
    }
    engine::Input::QueueFingerUp(0, Screen(to));
    harness.Step();

    int shorter = 0;
    // Each comparison adds 1 for a strand now strictly shorter than its saved length, and 0 for an
    // untouched one.
    for (std::size_t j = 0; j < before.size(); ++j)
        shorter += holder->hairs[j]->length < before[j];
    EXPECT_GE(shorter, 4) << "the side strands hanging past the cheeks are cut";
    EXPECT_LT(shorter, int(before.size())) << "the short fringe above the stroke is not";
    EXPECT_GT(sawPieces, 0);
    auto* sounds = GameObject::Find("Sounds")->GetComponent<game::ToolSounds>();
    ASSERT_TRUE(sounds->permanentAudioSources.contains("scissors_action"));
    // The trail object must have followed the finger to the stroke's last point, x = 1.5.
    EXPECT_NEAR(GameObject::Find("ScissorsTrailRenderer")->transform()->position().x, to.x, 0.01f);

    harness.StepSeconds(1.5f);
    EXPECT_TRUE(engine::FindObjectsOfType<game::HairCutoff>().empty());
    EXPECT_EQ(GameObject::Find("HairCutoff"), nullptr);
}

}  // namespace
