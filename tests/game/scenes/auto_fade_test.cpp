/*
 * Checks the scene change behind a full-screen fade: cover the old scene, go to the loader scene,
 * let it load the target and uncover that. LoadLevel stores the target in the shared state, where
 * the loader finds it, and the fade object lives on across both scene loads. The sound volume
 * follows the cover in the opposite direction unless sound is switched off. Only one change may
 * run at a time, so the tests step frame by frame and look at the scene, the opacity and Fading
 * together.
 */
#include "game/scenes/auto_fade.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "tests/game/scenes/scene_flow_fixture.h"

namespace {

using engine::AudioListener;
using game::AutoFade;
using game::testing::kSceneA;
using game::testing::kSceneB;
using game::testing::SceneFlowWorld;

TEST(AutoFadeTest, FadesOutToTheLoaderThenToTheTargetAndBackIn) {
    SceneFlowWorld w;
    AutoFade::LoadLevel(kSceneB);
    EXPECT_TRUE(AutoFade::Fading());
    // 0.2 s out at 60 frames a second: twelve frames of rising cover, sound going down with it.
    float last = 0.0f;
    for (int i = 0; i < 12; ++i) {
        w.harness.Step();
        EXPECT_GT(AutoFade::Instance()->opacity(), last) << i;
        last = AutoFade::Instance()->opacity();
        // Volume and cover add up to one in every frame, so at full cover the sound is silent.
        EXPECT_NEAR(AudioListener::volume(), 1.0f - last, 1e-5f);
        EXPECT_EQ(w.scene(), kSceneA);
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(game::SharedGameState::Instance().levelToLoad, kSceneB);
    // The scene does not change in the frame that reaches full cover but in the next one, so the
    // old scene is not seen leaving.
    w.harness.Step();
    EXPECT_EQ(w.scene(), AutoFade::kLoaderScene);
    EXPECT_GT(w.StepUntilScene(kSceneB, 5), 0) << "the loader goes on by itself";
    // The same fade goes on over the new scene and ends 1.2 s after it began coming back.
    EXPECT_NE(engine::GameObject::Find(AutoFade::kObjectName), nullptr);
    // The target appears within a few frames of the 72 that make up the 1.2 s fade-in, so most of
    // the cover must still be there.
    EXPECT_GT(AutoFade::Instance()->opacity(), 0.8f);
    w.harness.StepSeconds(1.2f);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_FLOAT_EQ(AutoFade::Instance()->opacity(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(engine::GameObject::Find("InA"), nullptr);
    EXPECT_NE(engine::GameObject::Find("InB"), nullptr);
}

TEST(AutoFadeTest, DrawsItsColourThroughTheTransitionMaterial) {
    SceneFlowWorld w;
    AutoFade::StartFade(0.1f, 0.1f, engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    // Three frames are 0.05 s, half of the fade-out, so the alpha compared below belongs to a fade
    // under way.
    w.harness.Step(3);
    engine::Material* m = game::FullscreenQuad::material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->blendMode, engine::BlendMode::Alpha);
    EXPECT_FLOAT_EQ(m->color.r, 1.0f);
    EXPECT_FLOAT_EQ(m->color.g, 0.5f);
    EXPECT_FLOAT_EQ(m->color.b, 0.25f);
    EXPECT_FLOAT_EQ(m->color.a, AutoFade::Instance()->opacity());
    // The whole fade takes 0.2 s and 0.05 s have passed, so this runs well beyond its end.
    w.harness.StepSeconds(0.3f);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(w.scene(), kSceneA) << "a fade without a name changes nothing";
}

TEST(AutoFadeTest, ZeroOrNegativeTimesAreInstant) {
    struct Case {
        float out, in;
        int framesToLoader;  // frames after LoadLevel until the loader shows
    };
    // Full cover takes at least one frame and the loader shows one frame later. An instant fade
    // therefore needs 1 + 1 = 2 frames, and 0.2 s needs 12 + 1 = 13.
    const Case cases[] = {{0.0f, 0.0f, 2}, {-1.0f, 0.5f, 2}, {0.2f, 0.0f, 13}, {0.0f, -3.0f, 2}};
    for (const Case& c : cases) {
        SceneFlowWorld w;
        AutoFade::LoadLevel(kSceneB, c.out, c.in, engine::Color::White());
        EXPECT_EQ(w.StepUntilScene(AutoFade::kLoaderScene), c.framesToLoader) << c.out;
        EXPECT_LE(AutoFade::Instance()->opacity(), 1.0f);
        // A negative time counts as zero. The extra 0.1 s, six frames, covers the loader's way to
        // the target and the end of the fade.
        w.harness.StepSeconds(std::max(c.in, 0.0f) + 0.1f);
        EXPECT_EQ(w.scene(), kSceneB) << c.out << " " << c.in;
        EXPECT_FALSE(AutoFade::Fading()) << c.out << " " << c.in;
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    }
}

TEST(AutoFadeTest, SoundSwitchedOffStaysOffThroughAChange) {
    SceneFlowWorld w;
    engine::Prefs::SetInt("sound_enabled", 0);
    // The fade is expected to respect the setting, so the volume starts at the silent level that
    // goes with it.
    AudioListener::SetVolume(0.0f);
    AutoFade::LoadLevel(kSceneB);
    // 120 frames are 2 s, more than the 0.2 s out and 1.2 s in together, so both directions are
    // covered.
    for (int i = 0; i < 120; ++i) {
        w.harness.Step();
        ASSERT_FLOAT_EQ(AudioListener::volume(), 0.0f) << i;
    }
    EXPECT_EQ(w.scene(), kSceneB);
    EXPECT_FALSE(AutoFade::Fading());
}

TEST(AutoFadeTest, ASecondChangeWhileOneRunsIsIgnored) {
    SceneFlowWorld w;
    engine::LogCapture log;
    AutoFade::LoadLevel(kSceneB);
    w.harness.Step(3);
    // Three of the twelve fade-out frames have run. Accepting this call would replace the stored
    // target and bring the fade back to the first scene.
    AutoFade::LoadLevel(kSceneA);  // a double tap on home
    AutoFade::StartFade(1.0f, 1.0f, engine::Color::White());
    ASSERT_GT(w.StepUntilScene(kSceneB), 0);
    AutoFade::LoadLevel("Elsewhere");  // during the fade-in, over the new scene
    w.harness.StepSeconds(1.5f);
    EXPECT_EQ(w.scene(), kSceneB);
    // Passing true also counts inactive objects, so the ignored calls have not left a spare fade
    // behind.
    EXPECT_EQ(engine::FindObjectsOfType<AutoFade>(true).size(), 1u);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Once it is over, the next change goes ahead.
    AutoFade::LoadLevel(kSceneA);
    EXPECT_GT(w.StepUntilScene(kSceneA), 0);
}

TEST(AutoFadeTest, AnInstanceTheSceneProvidesBecomesTheOne) {
    SceneFlowWorld w;
    AutoFade* first = AutoFade::Instance();
    // The scene brings its own fade object, with the same name as the one that is carried over,
    // while that one is still uncovering the scene.
    engine::SceneManager::Register("FlowTestWithFade", [] {
        engine::GameObject::Create(AutoFade::kObjectName)->AddComponent<AutoFade>();
    });
    AutoFade::LoadLevel("FlowTestWithFade");
    ASSERT_GT(w.StepUntilScene("FlowTestWithFade"), 0);
    AutoFade* provided = AutoFade::Instance();
    EXPECT_NE(provided, first);
    // The old one still runs its fade to the end, then goes.
    EXPECT_TRUE(AutoFade::Fading());
    // A little more than the 1.2 s fade-in, after which only the provided object may be left.
    w.harness.StepSeconds(1.3f);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(engine::FindObjectsOfType<AutoFade>(true).size(), 1u);
    EXPECT_EQ(AutoFade::Instance(), provided);
    AutoFade::LoadLevel(kSceneA);
    EXPECT_GT(w.StepUntilScene(kSceneA), 0);
    EXPECT_EQ(AutoFade::Instance(), provided) << "the provided one survives the next change";
}

TEST(SceneLoaderTest, AnUnknownEmptyOrLoaderLevelFallsBackToTheStartScreen) {
    SceneFlowWorld w;
    engine::SceneManager::Register("StartScreen", [] { engine::GameObject::Create("Start"); });
    // Besides names that are not registered there is the loader scene itself, which would
    // otherwise load itself again and again.
    for (const char* level : {"NoSuchScene", "", AutoFade::kLoaderScene}) {
        engine::LogCapture log;
        // Goes back to a known scene first. From the second round on, the start screen would still
        // be showing, and waiting for it would succeed at once.
        engine::SceneManager::LoadScene(kSceneA);
        w.harness.Step();
        // Set before the loader scene is loaded, because the loader reads the target from here; no
        // fade takes part in this test.
        game::SharedGameState::Instance().levelToLoad = level;
        engine::SceneManager::LoadScene(AutoFade::kLoaderScene);
        EXPECT_GT(w.StepUntilScene("StartScreen", 6), 0) << level;
        EXPECT_TRUE(log.Contains(std::string("the loader cannot go on to \"") + level)) << level;
    }
}

}  // namespace
