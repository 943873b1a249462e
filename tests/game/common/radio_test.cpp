/*
 * Presses a Radio through its select handler on a headless world and watches the AudioSource on
 * the same object. In the first test the source already holds a clip; in the second it starts
 * empty and the radio gets a loadClip callback that counts its calls. A harness step runs before
 * the playing state is read, and both tests clear the registered clips when they finish.
 */
#include "game/common/radio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "tests/game/common/sound_test_clips.h"

namespace {

TEST(RadioTest, EachSelectSwitchesItsOwnSoundAndASilentRadioDoesNothing) {
    engine::HeadlessHarness harness;
    game::testing::RegisterTestClip("Sounds/test_song", 5.0f);
    auto* object = engine::GameObject::Create("Radio");
    auto* radio = object->AddComponent<game::Radio>();
    radio->DidSelectButton();  // no source yet: nothing happens
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load("Sounds/test_song"));
    source->SetLoop(true);
    harness.Step();
    EXPECT_FALSE(source->isPlaying());
    radio->DidSelectButton();
    harness.Step();
    EXPECT_TRUE(source->isPlaying());
    radio->DidSelectButton();
    harness.Step();
    EXPECT_FALSE(source->isPlaying());
    engine::Resources::Clear();
}

TEST(RadioTest, TheSongIsMadeOnTheFirstSwitchOnOnly) {
    engine::HeadlessHarness harness;
    game::testing::RegisterTestClip("Sounds/test_song", 5.0f);
    auto* object = engine::GameObject::Create("Radio");
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* radio = object->AddComponent<game::Radio>();
    int made = 0;
    radio->loadClip = [&made] {
        ++made;
        return engine::AudioClip::Load("Sounds/test_song");
    };
    harness.Step();
    EXPECT_EQ(made, 0) << "nothing made before the radio is switched on";
    // Three presses go on, off, on, so an odd count leaves the song playing. The third press must
    // reuse the clip from the first, or made would reach 2.
    for (int press = 0; press < 3; ++press) {
        radio->DidSelectButton();
        harness.Step();
    }
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(source->clip());
    EXPECT_TRUE(source->isPlaying());
    engine::Resources::Clear();
}

}  // namespace
