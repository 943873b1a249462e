/*
 * Runs the salon's tool sounds on a headless world that advances 0.01 s a step, so playback times
 * can be checked almost to the frame. The fixture resets the shared game state, registers short
 * test clips and wires ten looping sources into ToolSounds before the first step runs its Start.
 * The tests then call its play and stop methods directly and read back the sources: the pool for
 * one-shots, the permanent sources keyed by clip name, and the tool loops. Sound moves on only
 * when the harness is stepped, so calls made without a step between them fall at the same moment.
 */
#include "game/salon/tool_sounds.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/fade_out_sound.h"
#include "tests/game/common/sound_test_clips.h"

namespace {

using game::ToolSounds;
using game::testing::RegisterTestClip;

// A small salon "Sounds" object: ToolSounds and its ten looping sources on one object.
struct ToolSoundsTest : ::testing::Test {
    // Members are built in the order they are declared, so the harness exists before the object
    // and its component are created, and it is destroyed after both pointers have gone out of use.
    engine::HeadlessHarness harness{0.01f};
    engine::GameObject* object = engine::GameObject::Create("Sounds");
    ToolSounds* sounds = object->AddComponent<ToolSounds>();

    void SetUp() override {
        game::SharedGameState::ResetForTests();
        // Loops last 1 s and one-shots 0.3 s. The tests' waits are chosen around these lengths, so
        // changing one means checking the steps below.
        RegisterTestClip("Sounds/loop", 1.0f);
        RegisterTestClip("Sounds/shave_action2", 1.0f);
        RegisterTestClip("Sounds/scissors_action", 0.3f);
        RegisterTestClip("Sounds/camera_action", 0.3f);
        // SelectSoundName gives null for a tool that has no select sound; such a tool needs no
        // clip and is skipped.
        for (int t = 0; t < game::kActiveToolCount; ++t)
            if (const char* name = ToolSounds::SelectSoundName(game::ActiveTool(t)))
                RegisterTestClip(std::string("Sounds/") + name, 0.3f);
        // The list holds the addresses of the fields, so the assignment at the end of the loop
        // body sets the component's own references. All ten must be set before the first step.
        for (auto* field : {&sounds->razor, &sounds->blowDry, &sounds->shower, &sounds->grow,
                            &sounds->spray, &sounds->curl, &sounds->straighten, &sounds->frizz,
                            &sounds->shampoo, &sounds->showerHitsHead}) {
            auto* source = object->AddComponent<engine::AudioSource>();
            source->SetClip(engine::AudioClip::Load("Sounds/loop"));
            source->SetLoop(true);
            *field = source;
        }
        harness.Step();  // Start: the pool and the shaver's touch loop
    }
    void TearDown() override { engine::Resources::Clear(); }

    // Names come in pool order, and one clip playing on two sources is listed twice, which is what
    // lets the tests count copies.
    std::vector<std::string> PoolPlaying() const {
        std::vector<std::string> names;
        for (const auto& s : sounds->reusableAudioSources)
            if (s->isPlaying()) names.push_back(s->clip()->name());
        return names;
    }
};

TEST_F(ToolSoundsTest, EachToolPlaysItsSelectSoundAndTheCameraNone) {
    const std::pair<game::ActiveTool, const char*> table[] = {
        {game::kComb, "comb_select"},
        {game::kCurl, "curl_select"},
        {game::kStraighten, "straightener_select"},
        {game::kColor, "spray_select"},
        {game::kShower, "shower_select"},
        {game::kCut, "scissors_select"},
        {game::kBlowDry, "hairdry_select"},
        {game::kGrow, "grow_select"},
        {game::kFrizz, "frizz_select"},
        {game::kShave, "shave_select"},
        {game::kShampoo, "shampoo_select"},
        {game::kCamera, nullptr},
        {game::kTowel, "towel_select"},
        {game::kRazor, "razor_select"},
        {game::kNoTool, nullptr},
    };
    for (const auto& [tool, clip] : table) {
        // DidSelectTool takes no argument and finds the tool in the shared state, so the state
        // must be set first.
        game::SharedGameState::Instance().setActiveTool(tool);
        sounds->DidSelectTool();
        auto playing = PoolPlaying();
        if (clip)
            EXPECT_EQ(playing, std::vector<std::string>{clip}) << int(tool);
        else
            EXPECT_TRUE(playing.empty()) << int(tool);
        // The 0.3 s step plays the select clip to its end; otherwise it would still be in the list
        // when the next row is checked.
        harness.StepSeconds(0.3f);
    }
}

TEST_F(ToolSoundsTest, ASixthPooledOneShotIsDropped) {
    // The first five calls fill the pool with one clip, and the sixth uses another name so that
    // its absence can be seen. No step is taken in between, so no source is freed.
    for (int i = 0; i < 6; ++i)
        sounds->PlaySound(i < 5 ? "comb_select" : "camera_action");
    auto playing = PoolPlaying();
    EXPECT_EQ(playing.size(), 5u);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "camera_action"), 0);
}

TEST_F(ToolSoundsTest, AUniqueSoundNeitherRestartsNorDoubles) {
    sounds->PlayUniqueSound("scissors_action");
    harness.StepSeconds(0.2f);
    sounds->PlayUniqueSound("scissors_action");
    sounds->PlayUniqueSound("scissors_action");
    ASSERT_EQ(sounds->permanentAudioSources.size(), 1u);
    // The pointer is kept across the later calls, so the last check shows the same source playing
    // again and not a new one.
    engine::AudioSource* snip = sounds->permanentAudioSources["scissors_action"].Get();
    // The tolerance is a little over one 0.01 s step. A restart by the second or third call would
    // put the time near 0.
    EXPECT_NEAR(snip->time(), 0.2f, 0.011f);  // not restarted
    // 0.2 s and 0.11 s make 0.31 s, just past the clip's 0.3 s. A restart at 0.2 s would have kept
    // it playing until 0.5 s.
    harness.StepSeconds(0.11f);
    EXPECT_FALSE(snip->isPlaying());  // ends 0.3 s after the first call
    sounds->PlayUniqueSound("scissors_action");
    EXPECT_TRUE(snip->isPlaying());
}

TEST_F(ToolSoundsTest, StopAllSoundsStopsOrFadesEveryToolLoopButTheShaversTouch) {
    sounds->PlayRazor();
    sounds->PlayBlowDry();
    sounds->PlayShower();
    sounds->PlayGrow();
    sounds->PlaySpray();
    sounds->PlayShampoo();
    sounds->PlayCurl();
    sounds->PlayFrizz();
    sounds->PlayStraighten();
    sounds->PlayWaterHitsHeadSound();
    sounds->shaveMachineHitsHair->Play();
    // Long enough for the styling loops to finish their 0.1 s fade-in, so the stop below meets
    // them at full volume.
    harness.StepSeconds(0.2f);

    sounds->StopAllSounds();
    for (auto* stopped : {&sounds->razor, &sounds->shower, &sounds->grow, &sounds->showerHitsHead})
        EXPECT_FALSE((*stopped)->isPlaying());
    auto faded = {&sounds->blowDry, &sounds->spray,      &sounds->curl,
                  &sounds->frizz,   &sounds->straighten, &sounds->shampoo};
    for (auto* f : faded)
        EXPECT_TRUE((*f)->isPlaying()) << "fades, does not cut";
    harness.StepSeconds(0.11f);
    for (auto* f : faded) {
        EXPECT_FALSE((*f)->isPlaying());
        // The volume must be back at 1 after the fade, or the next loop started on this source
        // would begin silent or too quiet.
        EXPECT_FLOAT_EQ((*f)->volume(), 1.0f);
    }
    EXPECT_TRUE(sounds->shaveMachineHitsHair->isPlaying());
    // Each fade is a component on this object, so an empty list shows that finished fades remove
    // themselves and do not pile up.
    EXPECT_TRUE(object->GetComponents<game::FadeOutSound>().empty());
}

TEST_F(ToolSoundsTest, StylingLoopsFadeInAndOtherLoopsStartOnce) {
    sounds->PlayCurl();
    EXPECT_FLOAT_EQ(sounds->curl->volume(), 0.0f);
    harness.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(sounds->curl->volume(), 1.0f);

    sounds->PlayBlowDry();
    harness.StepSeconds(0.5f);
    sounds->PlayBlowDry();  // already playing: not restarted
    // 0.5 s lies inside the 1 s loop, so the time has not wrapped, and a restart by the second
    // call would show as 0.
    EXPECT_NEAR(sounds->blowDry->time(), 0.5f, 0.011f);
}

TEST_F(ToolSoundsTest, TheShaversTouchLoopIsReadyButSilentAtStart) {
    ASSERT_TRUE(sounds->shaveMachineHitsHair);
    EXPECT_EQ(sounds->shaveMachineHitsHair->clip()->name(), "shave_action2");
    EXPECT_TRUE(sounds->shaveMachineHitsHair->loop());
    EXPECT_FALSE(sounds->shaveMachineHitsHair->isPlaying());
    EXPECT_EQ(sounds->reusableAudioSources.size(), 5u);
}

}  // namespace
