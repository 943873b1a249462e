// Every customer of the cast in the salon as the game builds it: it enters, blinks, idles, looks
// at the finger and answers the tools' reactions with its own clips and voice.
#include <gtest/gtest.h>

#include <string>

#include "content/characters/register_characters.h"
#include "content/scenes/salon_scene.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/character/character_animation.h"
#include "game/character/character_sounds.h"
#include "game/character/follow_animation.h"
#include "game/character/repeating_animation.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"

namespace {

using engine::GameObject;

// Runs one long session per cast member on the headless harness, stepping game time instead of
// waiting on a clock. The salon is loaded with that customer's name already in the shared state,
// then the test reads the customer's animation object through the scene's holder. The checks build
// on each other in order: the entrance must finish before idling and blinking are looked for, and
// the finger put down for the gaze check stays down through all the tool reactions.
class CastInTheSalon : public ::testing::TestWithParam<std::string_view> {};

// An empty result covers three cases: no source, a source that is not playing, or one without a
// clip. The sounds component itself is not checked here, so callers assert it first.
std::string Voice(game::CharacterAnimation* c) {
    engine::AudioSource* s = c->characterSounds->soundSource.Get();
    return s && s->isPlaying() && s->clip() ? s->clip()->name() : "";
}

TEST_P(CastInTheSalon, EntersBlinksFollowsTheFingerAndReacts) {
    engine::HeadlessHarness harness;
    // Capturing starts before the scene loads, so complaints logged while the customer is being
    // built are caught.
    engine::LogCapture log;
    game::SharedGameState::ResetForTests();
    game::SharedGameState::Instance().setCharacterName(std::string(GetParam()));
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step(2);
    auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    game::CharacterAnimation* c = holder->characterAnimation.Get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject(), holder->character.Get());
    EXPECT_FALSE(log.Contains("could not find: "));
    EXPECT_FALSE(log.Contains("[character]"));
    // These counts are the same for every customer, so a cast member built with a part too few or
    // too many fails here.
    EXPECT_EQ(c->animations.size(), 6u);
    EXPECT_EQ(c->rotationAnimations.size(), 1u);
    EXPECT_EQ(c->repeatingAnimations.size(), 2u);
    EXPECT_EQ(c->numberOfIdleAnimations, 3);
    ASSERT_NE(c->characterSounds.Get(), nullptr);
    EXPECT_GE(c->characterSounds->soundInformation.size(), 7u);
    auto* player = c->gameObject()->GetComponent<engine::Animation>();

    // Enters, greets, then idles and blinks by itself.
    EXPECT_FALSE(c->canAnimate);
    harness.StepSeconds(0.6f);
    EXPECT_NE(Voice(c), "") << "the hello after its delay";
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(c->canAnimate);
    EXPECT_TRUE(player->IsPlaying("idle1"));
    bool blinked = false;
    // Steps one frame at a time, up to 180, because a short blink could begin and end inside one
    // longer step.
    for (int i = 0; i < 60 * 3 && !blinked; ++i) {
        harness.Step(1);
        blinked = player->IsPlaying("blink");
    }
    EXPECT_TRUE(blinked);

    // A finger up and to the right: the eyes and the head lean that way.
    GameObject* eye = GameObject::Find("l_eyeball");
    GameObject* head = GameObject::Find("head");
    ASSERT_NE(eye, nullptr);
    const engine::Vector3 target = head->transform()->position() + engine::Vector3(2, 2, 0);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(target);
    engine::Input::QueueFingerDown(0, {s.x, s.y});
    harness.StepSeconds(1.0f);
    for (const char* part : {"l_eyeball", "r_eyeball", "face", "head"}) {
        for (auto& f : c->animations) {
            if (f->gameObject()->name() != part) continue;
            // Only the sign is compared, so each part may lean by its own amount as long as it
            // goes right and up.
            EXPECT_GT(f->currentOffset.x, 0.0f) << part;
            EXPECT_GT(f->currentOffset.y, 0.0f) << part;
        }
    }

    // Each two-stage reaction plays its start clip with a voice, after an idle in between.
    for (const char* clip : {"razor_start", "face_spray_start", "shower_start", "style_start"}) {
        // Set again on every pass, so a reaction does not depend on what the previous one left in
        // this flag.
        c->canPlayAnimations = true;
        c->PlayIdleAnimation();
        harness.Step(61);  // past the voice's repeat guard
        if (std::string(clip) == "razor_start") c->PlayRazorAnimation();
        if (std::string(clip) == "face_spray_start") c->PlayFaceSprayAnimation();
        if (std::string(clip) == "shower_start") c->PlayShowerAnimation();
        if (std::string(clip) == "style_start") c->PlayStyleAnimation();
        // A short wait, so that the check finds the first stage's clip still playing.
        harness.StepSeconds(0.15f);
        EXPECT_TRUE(player->IsPlaying(clip)) << clip;
        EXPECT_NE(Voice(c), "") << clip;
    }
    c->PlayHairDryerAnimation();
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(player->IsPlaying("blowdry"));
    c->PlayIdleAnimation();
    engine::Input::QueueFingerUp(0, {s.x, s.y});
    harness.StepSeconds(1.0f);
}

// The parameters are views, so the names they point to must outlive the test run. The lambda's
// result becomes part of the test name, which googletest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cast, CastInTheSalon, ::testing::ValuesIn(content::CharacterNames()),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
