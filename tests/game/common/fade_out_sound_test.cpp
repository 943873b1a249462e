/*
 * Checks the fading of audio sources in and out in steps of a tenth of the volume. Each fade is a
 * component added to the source's object, which lowers or raises the volume as frames pass and
 * removes itself at the end, so counting these components shows whether a fade is running. Fades
 * belong to a source, not to the object that holds it.
 */
#include "game/common/fade_out_sound.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "sound_test_clips.h"

namespace {

using game::FadeOutSound;

// 100 frames a second: each of the ten 0.01 s fade steps is one frame.
struct FadeTest : ::testing::Test {
    engine::HeadlessHarness harness{0.01f};
    engine::GameObject* object = engine::GameObject::Create("Loops");
    // Members are initialised in the order declared, so harness and object must stay above loop.
    engine::AudioSource* loop = object->AddComponent<engine::AudioSource>();

    void SetUp() override {
        game::testing::RegisterTestClip("Sounds/loop", 1.0f);
        loop->SetClip(engine::AudioClip::Load("Sounds/loop"));
        loop->SetLoop(true);
    }
    void TearDown() override { engine::Resources::Clear(); }
    std::size_t Faders() const { return object->GetComponents<FadeOutSound>().size(); }
};

TEST_F(FadeTest, FadeOutLowersInTenStepsThenStopsWithVolumeBackAtOne) {
    loop->Play();
    FadeOutSound::FadeOutAudioSource(loop);
    for (int step = 1; step <= 9; ++step) {
        harness.Step();
        EXPECT_NEAR(loop->volume(), 1.0f - 0.1f * float(step), 1e-4f) << "step " << step;
        EXPECT_TRUE(loop->isPlaying());
    }
    // The tenth step reaches silence: the source stops and its volume returns to 1, ready for the
    // next Play.
    harness.Step();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->volume(), 1.0f);
    EXPECT_EQ(Faders(), 0u);
}

TEST_F(FadeTest, FadeOutOfAStoppedSourceDoesNothing) {
    FadeOutSound::FadeOutAudioSource(loop);
    EXPECT_EQ(Faders(), 0u);
}

TEST_F(FadeTest, FadeInCancelsARunningFadeOutAndReachesFullVolume) {
    loop->Play();
    FadeOutSound::FadeOutAudioSource(loop);
    // Four steps bring the volume to 0.6; the fade-in then starts from 0, not from there.
    harness.Step(4);
    FadeOutSound::FadeInAudioSource(loop);
    EXPECT_FLOAT_EQ(loop->volume(), 0.0f);
    for (int step = 1; step <= 10; ++step) {
        harness.Step();
        EXPECT_NEAR(loop->volume(), 0.1f * float(step), 1e-4f) << "step " << step;
    }
    // Runs past the time at which the first fade-out would have stopped the source.
    harness.Step(20);
    EXPECT_TRUE(loop->isPlaying());  // the cancelled fade-out never stopped it
    EXPECT_FLOAT_EQ(loop->volume(), 1.0f);
    EXPECT_EQ(Faders(), 0u);
}

TEST_F(FadeTest, FadeInLeavesTheFadeOfAnotherSourceOnTheSameObjectRunning) {
    auto* other = object->AddComponent<engine::AudioSource>();
    other->SetClip(loop->clip());
    other->SetLoop(true);
    other->Play();
    FadeOutSound::FadeOutAudioSource(other);
    FadeOutSound::FadeInAudioSource(loop);
    harness.Step(12);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_FLOAT_EQ(other->volume(), 1.0f);
    EXPECT_TRUE(loop->isPlaying());
}

TEST_F(FadeTest, TwoFadersLowerTheVolumeTogether) {
    loop->Play();
    FadeOutSound::FadeOutAudioSource(loop);
    FadeOutSound::FadeOutAudioSource(loop);
    // Two faders take 0.2 per frame between them, so three frames leave 1 - 0.6 = 0.4.
    harness.Step(3);
    EXPECT_NEAR(loop->volume(), 0.4f, 1e-4f);
    harness.Step(8);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->volume(), 1.0f);
}

}  // namespace
