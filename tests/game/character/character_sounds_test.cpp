// The character's voice: one request per animation name per 60 frames, the latest request
// replacing a sounding or waiting clip, and an even choice among a name's rows.
#include "game/character/character_sounds.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "tests/game/common/sound_test_clips.h"

namespace game {
namespace {

// Owns a harness and one CharacterSounds with a small table of rows, so each test starts with a
// fresh voice and no earlier requests on record.
struct Voice {
    engine::HeadlessHarness harness;
    CharacterSounds* sounds = nullptr;

    Voice() {
        // The 3 s clips outlast the longest wait in these tests, so a clip that falls silent or
        // restarts was replaced, not finished.
        for (const char* name : {"hello", "pip", "eek", "a", "b", "c"})
            testing::RegisterTestClip(std::string("Sounds/character_sounds/v_") + name, 3.0f);
        sounds = engine::GameObject::Create("Voice")->AddComponent<CharacterSounds>();
        sounds->soundInformation = {{"enter", "v_hello", 0.5f},     {"blink", "v_pip", 0.0f},
                                    {"razor_start", "v_eek", 0.0f}, {"three", "v_a", 0.0f},
                                    {"three", "v_b", 0.0f},         {"three", "v_c", 0.0f}};
    }
    std::string Sounding() const {
        engine::AudioSource* s = sounds->soundSource.Get();
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : "";
    }
    float Time() const { return sounds->soundSource->time(); }
};

TEST(CharacterSoundsTest, EachAnimationNameIsHeardAtMostOncePer60Frames) {
    // The two gaps sit on either side of the limit: a second request 59 frames after the first is
    // ignored, one 60 frames after is accepted.
    for (int gap : {59, 60}) {
        Voice v;
        v.sounds->PlaySoundForAnimation("blink");
        EXPECT_EQ(v.Sounding(), "v_pip");
        v.harness.Step(gap);
        const float before = v.Time();
        v.sounds->PlaySoundForAnimation("blink");
        v.harness.Step(1);
        if (gap < 60)
            EXPECT_GT(v.Time(), before) << "ignored: the first clip plays on";
        else
            EXPECT_LT(v.Time(), 0.1f) << "accepted: the clip starts again";
    }
}

TEST(CharacterSoundsTest, TheLatestRequestReplacesAWaitingOrSoundingClip) {
    Voice v;
    v.sounds->PlaySoundForAnimation("enter");  // waits 0.5 s
    v.harness.StepSeconds(0.2f);
    EXPECT_EQ(v.Sounding(), "");
    v.sounds->PlaySoundForAnimation("razor_start");  // another name: accepted at once
    EXPECT_EQ(v.Sounding(), "v_eek");
    // The hello was due 0.3 s from here, so 90 frames run well past its time while the 3 s eek
    // still sounds.
    for (int i = 0; i < 90; ++i) {
        v.harness.Step(1);
        ASSERT_EQ(v.Sounding(), "v_eek") << "the waiting hello never plays";
    }
    v.sounds->PlaySoundForAnimation("blink");
    EXPECT_EQ(v.Sounding(), "v_pip");
}

TEST(CharacterSoundsTest, AnUnknownNameIsSilentButStillCounts) {
    Voice v;
    v.sounds->PlaySoundForAnimation("nothing");
    EXPECT_EQ(v.Sounding(), "");
    // The name is recorded even though no row matches it.
    EXPECT_EQ(v.sounds->timeForPlayback.count("nothing"), 1u);
}

TEST(CharacterSoundsTest, RowsSharingANameAreChosenEvenly) {
    Voice v;
    std::map<std::string, int> picks;
    for (int i = 0; i < 600; ++i) {
        // No frame passes between picks, so without clearing the record every request after the
        // first would be refused.
        v.sounds->timeForPlayback.clear();
        v.sounds->PlaySoundForAnimation("three");
        ++picks[v.Sounding()];
    }
    ASSERT_EQ(picks.size(), 3u);
    // 600 picks over three rows give 200 each on average; the margin of 60 leaves room for random
    // spread.
    for (const auto& [name, count] : picks)
        EXPECT_NEAR(count, 200, 60) << name;
}

}  // namespace
}  // namespace game
