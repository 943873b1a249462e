#pragma once
// A small head for the shaver, razor, grow and paint tests: two hair strands, a beard hair and a
// moustache hair on a holder, the tool sounds with their loops, a camera, and points given in a
// strand's own 2D frame turned into world finger points.
#include <string>

#include <memory>

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/character/character_animation.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/salon/salon_fixture.h"

namespace hair_amount_test {

struct HairAmountFixture {
    HairAmountFixture() {
        game::SharedGameState::ResetForTests();
        for (const char* clip : {"shave_action2", "loop", "razor_action_1", "razor_action_2",
                                 "razor_action_3", "razor_action_4"})
            game::testing::RegisterTestClip(std::string("Sounds/") + clip, 0.2f);
        salon_test::MakeCamera();
        engine::GameObject* soundsObject = engine::GameObject::Create("Sounds");
        sounds = soundsObject->AddComponent<game::ToolSounds>();
        sounds->razor = Loop(soundsObject);
        sounds->grow = Loop(soundsObject);
        sounds->spray = Loop(soundsObject);
        character = salon_test::MakeTemplate(2, 1, 1);
        holder = engine::GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        holder->character = character.root;
        holder->SetupHair();
        harness.Step(1);  // Start: the sound pool, the touch buzz, the holder's table
    }
    ~HairAmountFixture() { engine::Resources::Clear(); }

    static engine::AudioSource* Loop(engine::GameObject* on) {
        auto* source = on->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load("Sounds/loop"));
        source->SetLoop(true);
        return source;
    }
    game::Hair& hair(int i = 0) { return *holder->hairs[std::size_t(i)].Get(); }
    game::Hair& beard() { return *holder->hairs[2].Get(); }
    game::Hair& mustache() { return *holder->hairs[3].Get(); }
    // A strand hanging straight down in its frame, its points `segment` apart.
    static void HangStraight(game::Hair& h, float length, float segment = 0.3f) {
        h.length = length;
        for (int i = 0; i < 4; ++i)
            h.p[std::size_t(i)] = {0.0f, -segment * float(i)};
        h.wasGrabbedLastFrame = false;
        h.isShaved = false;
        h.customLineRenderer->isInvisible = false;
        h.UpdatePositions();
    }
    // The world finger point over a point of the strand's frame (z = 0 in the world).
    static engine::Vector3 Finger(const game::Hair& h, engine::Vector2 local) {
        engine::Vector3 w = h.transform()->TransformPoint(engine::Vector3(local, 0.0f));
        w.z = 0.0f;
        return w;
    }
    // Gives the character a clip player with the reaction loop `clip`; returns its controller.
    game::CharacterAnimation* CharacterWithReaction(const char* clip) {
        auto* player = character.root->AddComponent<engine::Animation>();
        auto loop = std::make_shared<engine::AnimationClip>(clip, engine::WrapMode::Loop);
        loop->Position("head", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.01f, 0}}});
        player->AddClip(loop);
        return holder->characterAnimation.Get();
    }
    static constexpr float kDt = 1.0f / 60.0f;

    engine::HeadlessHarness harness;
    game::ToolSounds* sounds = nullptr;
    salon_test::Template character;
    game::CharacterHolder* holder = nullptr;
};

}  // namespace hair_amount_test
