/*
 * Follows the white cover of the start scene from full opacity to clear, together with the music
 * it starts on the way. The cover stays up while keepFlash is set and for at least half a second,
 * then lifts over about one second, and the jingle begins when it is half gone. Each test plays
 * the part of the portrait renderer by clearing keepFlash itself. The 0.01 s step keeps the checks
 * close to these moments.
 */
#include "game/scenes/fade_in_start_scene.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/ambient_music.h"
#include "tests/game/common/sound_test_clips.h"

namespace {

using game::FadeInStartScene;

struct CoverWorld {
    engine::HeadlessHarness harness{0.01f};
    FadeInStartScene* cover = nullptr;
    CoverWorld() {
        // Both clips are registered before the component exists, so its music finds them when it
        // loads.
        game::testing::RegisterTestClip("Sounds/mq3_jingle", 3.0f);
        game::testing::RegisterTestClip("Sounds/mq3_drumloop", 1.0f);
        cover = engine::GameObject::Create("PortraitRenderer")->AddComponent<FadeInStartScene>();
    }
    ~CoverWorld() { engine::Resources::Clear(); }
    game::AmbientMusic* music() const { return cover->GetComponent<game::AmbientMusic>(); }
    bool musicPlaying() const {
        auto* m = music();
        return m && m->jingle && m->jingle->isPlaying();
    }
};

TEST(FadeInStartSceneTest, HoldsWhiteAtLeastHalfASecondThenClearsWithTheMusicHalfway) {
    struct Case {
        float portraitsReadyAfter;  // seconds until keepFlash is cleared
        float clearsFrom;           // when the cover starts to lift
    };
    // The cover lifts at the later of 0.5 s and the moment the portraits are ready: ready at 0.2 s
    // still waits for 0.5 s, while ready at 2 s lifts at 2 s.
    const Case cases[] = {{0.0f, 0.5f}, {0.2f, 0.5f}, {2.0f, 2.0f}};
    for (const Case& c : cases) {
        CoverWorld w;
        w.harness.Step();
        ASSERT_TRUE(w.cover->keepFlash);
        ASSERT_NE(w.music(), nullptr);
        w.harness.StepSeconds(c.portraitsReadyAfter);
        w.cover->keepFlash = false;
        w.harness.StepSeconds(c.clearsFrom - c.portraitsReadyAfter - 0.03f);
        EXPECT_FLOAT_EQ(w.cover->opacity(), 1.0f) << c.portraitsReadyAfter;
        // For a lift at 0.5 s this lands at about 0.92 s, shortly before the halfway point at 1.0
        // s. The next 0.15 s reaches 1.07 s, just past it.
        w.harness.StepSeconds(0.45f);
        EXPECT_GT(w.cover->opacity(), 0.5f) << c.portraitsReadyAfter;
        EXPECT_FALSE(w.musicPlaying()) << c.portraitsReadyAfter;
        w.harness.StepSeconds(0.15f);
        EXPECT_TRUE(w.musicPlaying()) << c.portraitsReadyAfter;
        EXPECT_TRUE(w.cover->didInitializeSound);
        w.harness.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(w.cover->opacity(), 0.0f) << c.portraitsReadyAfter;
    }
}

TEST(FadeInStartSceneTest, StartingTheFadeAgainCoversAgainAndKeepsOneDrumLoop) {
    CoverWorld w;
    w.harness.Step();
    w.cover->keepFlash = false;
    // The jingle starts about 1 s in and lasts 3 s, so it is over by about 4 s and the drum loop
    // has taken its place.
    w.harness.StepSeconds(5.0f);  // cleared, jingle over, drum loop on
    ASSERT_TRUE(w.music()->drumloop);
    w.cover->StartFade();
    w.harness.Step();
    EXPECT_TRUE(w.cover->keepFlash);
    EXPECT_FLOAT_EQ(w.cover->opacity(), 1.0f);
    // StartFade sets the flag again, so without this line the cover would stay white.
    w.cover->keepFlash = false;
    w.harness.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(w.cover->opacity(), 0.0f);
    EXPECT_TRUE(w.music()->drumloop->isPlaying());
    // One source for the jingle and one for the drum loop; a second fade that started the music
    // afresh would add more.
    EXPECT_EQ(w.cover->gameObject()->GetComponents<engine::AudioSource>().size(), 2u);
}

}  // namespace
