/*
 * Checks that a jingle plays on request and that a looping drum track follows only when the jingle
 * has ended. PlayAmbient starts the sequence, and the harness then steps in frames of 0.01 s so
 * that the checks fall just before and just after the hand-over. A further request begins the
 * sequence again with the same two audio sources.
 */
#include "game/common/ambient_music.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "sound_test_clips.h"

namespace {

TEST(AmbientMusicTest, TheDrumLoopStartsOnlyOnceTheJingleHasEnded) {
    engine::HeadlessHarness harness{0.01f};
    game::testing::RegisterTestClip("Sounds/mq3_jingle", 0.5f);
    game::testing::RegisterTestClip("Sounds/mq3_drumloop", 0.2f);
    auto* music = engine::GameObject::Create("Music")->AddComponent<game::AmbientMusic>();
    harness.StepSeconds(1.0f);
    ASSERT_TRUE(music->jingle);
    EXPECT_FALSE(music->jingle->isPlaying());
    EXPECT_FALSE(music->drumloop) << "no music before PlayAmbient";

    music->PlayAmbient();
    // 0.45 s is still inside the 0.5 s jingle; the next 0.1 s carries the time past its end.
    harness.StepSeconds(0.45f);
    EXPECT_TRUE(music->jingle->isPlaying());
    EXPECT_FALSE(music->drumloop);
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(music->jingle->isPlaying());
    ASSERT_TRUE(music->drumloop);
    EXPECT_EQ(music->drumloop->clip()->name(), "mq3_drumloop");
    // 5 s is 25 times the length of the 0.2 s clip, so it can only still sound by looping.
    harness.StepSeconds(5.0f);
    EXPECT_TRUE(music->drumloop->isPlaying());  // loops for the life of the object
    engine::Resources::Clear();
}

}  // namespace

namespace {

TEST(AmbientMusicTest, PlayingAgainRestartsTheJingleAndKeepsOneDrumLoop) {
    engine::HeadlessHarness harness{0.01f};
    game::testing::RegisterTestClip("Sounds/mq3_jingle", 0.5f);
    game::testing::RegisterTestClip("Sounds/mq3_drumloop", 0.2f);
    auto* music = engine::GameObject::Create("Music")->AddComponent<game::AmbientMusic>();
    harness.Step();
    music->PlayAmbient();
    harness.StepSeconds(1.0f);
    ASSERT_TRUE(music->drumloop);
    music->PlayAmbient();  // the cover ran again
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(music->jingle->isPlaying());
    EXPECT_FALSE(music->drumloop->isPlaying()) << "the loop waits for the jingle again";
    music->PlayAmbient();  // and again, while the jingle still plays
    // This request came 0.2 s into the jingle; even a full restart ends after 0.5 s, well within
    // this second.
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(music->drumloop->isPlaying());
    // The jingle and one drum loop: two sources on the object, however often it is asked.
    EXPECT_EQ(music->gameObject()->GetComponents<engine::AudioSource>().size(), 2u);
    engine::Resources::Clear();
}

}  // namespace
