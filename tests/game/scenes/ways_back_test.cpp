// The ways back to the start screen: the home button and the back key, each one change only.
#include <gtest/gtest.h>

#include "engine/gui/canvas.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/common/sound_manager.h"
#include "game/scenes/android_back_button.h"
#include "game/scenes/auto_fade.h"
#include "game/scenes/home_button.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/scenes/scene_flow_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using game::AutoFade;
using game::testing::SceneFlowWorld;

// The one name under which the salon is registered, loaded and later compared with the current
// scene.
constexpr const char* kSalon = "WaysBackSalon";

// A salon stand-in with the home button at the top left and the back key.
struct WaysBackWorld : SceneFlowWorld {
    // Both scenes have to be registered before LoadScene() can name them. The step after the load
    // lets the salon's objects come alive, so a test starts with the button and the back key in
    // place.
    WaysBackWorld() {
        game::testing::RegisterTestClip(game::HomeButton::kClickSound, 0.2f);
        engine::SceneManager::Register("StartScreen", [] { engine::GameObject::Create("Start"); });
        engine::SceneManager::Register(kSalon, [] {
            auto* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* home = engine::GameObject::Create("HomeButton", canvas->transform());
            home->AddComponent<engine::CanvasElement>()->rect = engine::Rect(20, 20, 100, 100);
            home->AddComponent<game::HomeButton>();
            engine::GameObject::Create("BackKey")->AddComponent<game::AndroidBackButton>();
        });
        engine::SceneManager::LoadScene(kSalon);
        harness.Step();
        // This flag is static and outlives the world of an earlier test. Clearing it here means
        // that a true value later comes from the tap under test.
        game::HomeButton::returnedFromSalon = false;
    }
    ~WaysBackWorld() { engine::Resources::Clear(); }
    void TapHome() {
        // The button covers 20 to 120 on both axes, so its centre is 70 from the left and 70 from
        // the top. Finger positions count y from the bottom, hence the subtraction: a screen 720
        // high gives y = 650.
        const engine::Vector2 p(70.0f, float(engine::Screen::height()) - 70.0f);
        Input::QueueFingerDown(0, p);
        // Press and release are given a frame each, so the button sees a finger go down and then
        // up.
        harness.Step();
        Input::QueueFingerUp(0, p);
        harness.Step();
    }
    void Key(bool down) {
        Input::QueueKey(KeyCode::Back, down);
        harness.Step();
    }
    // Scene loads from now until the changes settle.
    int LoadsUntilSettled() {
        // loadCount() keeps running across scenes and worlds, so only the difference between two
        // readings tells what happened here.
        const int before = engine::SceneManager::loadCount();
        harness.StepSeconds(2.0f);
        return engine::SceneManager::loadCount() - before;
    }
};

TEST(WaysBackTest, TheHomeButtonClicksAndFadesToTheStartScreenOnce) {
    WaysBackWorld w;
    w.TapHome();
    bool clicked = false;
    // The pool can hold empty slots, hence the null check. It is searched straight after the tap
    // because the clip registered above lasts just 0.2 s.
    for (const auto& s : game::SoundManager::SharedInstance().reusableAudioSources())
        clicked = clicked || (s && s->isPlaying() && s->clip()->name() == "ui_button_pressed");
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(AutoFade::Fading());
    EXPECT_TRUE(game::HomeButton::returnedFromSalon);
    w.TapHome();  // a double tap while the screen fades
    // Counting starts after both taps and still finds two loads, so the change was only fading
    // until then and the second tap added nothing to it.
    EXPECT_EQ(w.LoadsUntilSettled(), 2) << "the loader and the start screen, once";
    EXPECT_EQ(w.scene(), "StartScreen");
}

TEST(WaysBackTest, TheBackKeyActsOncePerPressAndHomeWithBackIsOneChange) {
    struct Case {
        const char* name;
        bool tapHomeToo;
        int heldFrames;
    };
    const Case cases[] = {{"a quick press", false, 1},
                          {"held down for a second", false, 60},
                          {"home and back together", true, 5}};
    for (const Case& c : cases) {
        WaysBackWorld w;
        // Read before the first input, since TapHome() and Key() step frames themselves and a load
        // in those frames has to count.
        const int before = engine::SceneManager::loadCount();
        if (c.tapHomeToo) w.TapHome();
        w.Key(true);
        // With no release queued the key stays down through these frames. A press that repeated
        // while held would start further loads and push the count above 2.
        w.harness.Step(c.heldFrames);
        w.Key(false);
        w.harness.StepSeconds(2.0f);
        EXPECT_EQ(engine::SceneManager::loadCount() - before, 2) << c.name;
        EXPECT_EQ(w.scene(), "StartScreen") << c.name;
    }
}

TEST(WaysBackTest, ABackPressWhileTheSalonStillFadesInIsNotLost) {
    WaysBackWorld w;
    // Arrive in the salon the usual way: its fade-in runs for 1.2 s.
    engine::SceneManager::LoadScene(game::testing::kSceneA);
    w.harness.Step();
    AutoFade::LoadLevel(kSalon);
    ASSERT_GT(w.StepUntilScene(kSalon), 0);
    ASSERT_TRUE(AutoFade::Fading());
    w.Key(true);
    w.Key(false);
    // Slightly longer than the 1.2 s fade, so a press that had merely been put off would have had
    // time to act before the scene is checked.
    w.harness.StepSeconds(1.3f);
    EXPECT_EQ(w.scene(), kSalon) << "passed over while the fade ran";
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_FALSE(engine::FindObjectOfType<game::AndroidBackButton>()->didExit);
    w.Key(true);
    w.Key(false);
    EXPECT_GT(w.StepUntilScene("StartScreen"), 0) << "the next press still works";
}

}  // namespace
