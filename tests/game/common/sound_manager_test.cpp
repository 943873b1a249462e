/*
 * Plays short registered clips through the shared SoundManager and reads its pool of audio sources
 * to learn what is sounding. The fixture registers the clips anew for every test, and two helpers
 * turn the pool into a count or a list of clip names. Tests move headless time forward by a clip's
 * length to let it end and free its source. The manager is one shared instance, while the harness
 * is new for each test.
 */
#include "game/common/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "sound_test_clips.h"

namespace {

using game::SoundManager;
using game::testing::RegisterTestClip;

struct SoundManagerTest : ::testing::Test {
    // Declared before sounds so that the headless world is up when the manager is fetched.
    engine::HeadlessHarness harness;
    SoundManager& sounds = SoundManager::SharedInstance();

    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            RegisterTestClip(std::string("Sounds/") + name, 1.0f);
        RegisterTestClip("Sounds/comb_action_01", 0.5f);
        RegisterTestClip("Sounds/comb_action_02", 0.5f);
        RegisterTestClip("Sounds/comb_action_03", 0.5f);
    }
    void TearDown() override { engine::Resources::Clear(); }

    int Playing() const {
        int n = 0;
        // A reference in the pool can be empty, so it is tested before isPlaying; the combined
        // bool adds 0 or 1.
        for (const auto& s : sounds.reusableAudioSources())
            n += s && s->isPlaying();
        return n;
    }
    std::vector<std::string> PlayingNames() const {
        std::vector<std::string> names;
        for (const auto& s : sounds.reusableAudioSources())
            if (s && s->isPlaying()) names.push_back(s->clip()->name());
        return names;
    }
};

TEST_F(SoundManagerTest, ASixthOverlappingOneShotIsDropped) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        sounds.PlaySoundClip(std::string("Sounds/") + name);
    // The pool has five sources, so f finds none free. It neither waits in a queue nor pushes out
    // a clip that is playing.
    EXPECT_EQ(Playing(), 5);
    auto names = PlayingNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "f"), 0);

    harness.StepSeconds(1.0f);  // all done: the pool takes requests again
    sounds.PlaySoundClip("Sounds/f");
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"f"});
}

TEST_F(SoundManagerTest, UniqueClipIsRefusedWhileItPlaysWithALogLine) {
    engine::LogCapture log;
    sounds.PlayUniqueSoundClip("Sounds/a");
    sounds.PlayUniqueSoundClip("Sounds/a");
    EXPECT_EQ(Playing(), 1);
    // The message names the clip as a, without its Sounds/ folder.
    EXPECT_EQ(log.Count("already playing a"), 1);
    sounds.PlayUniqueSoundClip("Sounds/b");  // another name is fine
    EXPECT_EQ(Playing(), 2);
    harness.StepSeconds(1.0f);
    sounds.PlayUniqueSoundClip("Sounds/a");
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundManagerTest, AGroupClipWaitsForEveryClipOfItsGroupAndPicksAnyOfThem) {
    const std::vector<std::string> comb = {"comb_action_01", "comb_action_02", "comb_action_03"};
    std::set<std::string> picked;
    // Enough rounds to see all three clips: if picks are even, the chance of missing one is about
    // 3 * (2/3)^30, or 1 in 64,000.
    for (int round = 0; round < 30; ++round) {
        sounds.PlayUniqueSoundClipInGroup(comb, "Sounds/");
        for (int i = 0; i < 5; ++i)
            sounds.PlayUniqueSoundClipInGroup(comb, "Sounds/");
        auto names = PlayingNames();
        ASSERT_EQ(names.size(), 1u) << "a second comb clip started while one played";
        picked.insert(names[0]);
        // Comb clips last 0.5 s, so this ends the current one; without it the next round's request
        // would be refused.
        harness.StepSeconds(0.5f);
        ASSERT_EQ(Playing(), 0);
    }
    EXPECT_EQ(picked.size(), 3u);
    sounds.PlayUniqueSoundClipInGroup({}, "Sounds/");  // nothing to pick: nothing plays
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundManagerTest, ASceneChangeGivesAFreshHolderAndPool) {
    engine::SceneManager::Register("Next", [] {});
    sounds.PlaySoundClip("Sounds/a");
    engine::GameObject* first = engine::GameObject::Find("SoundManager");
    ASSERT_NE(first, nullptr);
    // A Ref turns false when its object is destroyed, whereas the raw pointer would dangle after
    // the scene change.
    engine::Ref<engine::GameObject> firstRef = first;

    engine::SceneManager::LoadScene("Next");
    harness.Step();
    EXPECT_FALSE(firstRef);
    sounds.PlaySoundClip("Sounds/b");
    engine::GameObject* second = engine::GameObject::Find("SoundManager");
    ASSERT_NE(second, nullptr);
    // Five on the new holder and five in the pool: sources of the old scene must not linger in the
    // list.
    EXPECT_EQ(second->GetComponents<engine::AudioSource>().size(), 5u);
    EXPECT_EQ(sounds.reusableAudioSources().size(), 5u);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"b"});
}

TEST_F(SoundManagerTest, AnUnknownPathPlaysSilenceAndKeepsTheSourceFree) {
    engine::LogCapture log;
    sounds.PlaySoundClip("Sounds/no_such_clip");
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(log.Contains("no audio clip at 'Sounds/no_such_clip'"));
}

}  // namespace
