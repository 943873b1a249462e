// The scene flow of the whole game, driven by object name: first scene, start screen, salon,
// home and back — in process on the real content, and as the checked-in session through the
// executable.
#include <gtest/gtest.h>

#include "content/scenes/first_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/salon_scene.h"
#include "content/scenes/salon_way_home.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/scene.h"
#include "game/scenes/auto_fade.h"
#include "game/scenes/home_button.h"
#include "tests/e2e/run_tress.h"
#include "tests/support/plain_start_screen.h"

namespace {

using engine::InputScript;

// Starts at the first scene with the salon, loader and plain start screen registered, so later
// scene changes find their targets by name. The harness is a member and therefore exists before
// the constructor body registers anything.
struct GameWorld {
    engine::HeadlessHarness harness;
    GameWorld() {
        content::RegisterSounds();
        content::RegisterSalonScene();
        content::RegisterLoaderScene();
        content::RegisterFirstScene();
        content::RegisterPlainStartScreen();
        engine::SceneManager::LoadScene(content::kFirstSceneName);
    }
    // Frame numbers count from the start of each script, not from the start of the world. The last
    // frame is read after Play, so it belongs to the script just handed over: one ending at frame
    // 250 runs 252 steps, one ending at 40 runs 42.
    void Play(const char* script) {
        InputScript::Play(InputScript::Parse(script));
        harness.Step(InputScript::lastScriptedFrame() + 2);
    }
};

TEST(SceneFlowE2eTest, PlayLeadsIntoTheSalonWhoseRadioPlaysAndHomeLeadsBack) {
    GameWorld w;
    // Stays open across both scripts, so the counts at the end cover the whole trip there and
    // back.
    engine::LogCapture log;
    w.Play(
        "20 expect scene StartScreen\n"
        "110 tap PlayButton\n"
        "140 expect scene Salon\n"
        "240 tap CameraHolder/RadioShelf/Radio\n"
        "250 expect scene Salon\n");
    EXPECT_EQ(InputScript::failures(), 0);
    // Looked up while the salon is still loaded; the second script leaves that scene, so neither
    // pointer is used after it.
    auto* radio = engine::GameObject::Find("Radio");
    ASSERT_NE(radio, nullptr);
    auto* song = radio->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(song && song->clip());
    EXPECT_TRUE(song->isPlaying()) << "the tap switched the radio on";
    EXPECT_EQ(song->clip()->name(), "radio_song");
    EXPECT_GE(song->clip()->length(), 30.0f) << "a song to enjoy for a while, not a jingle";

    // The second tap on the home button comes two frames after the first, while the way home is
    // already under way.
    w.Play(
        "0 tap CameraHolder/RadioShelf/Radio\n"
        "10 tap SalonCanvas/HomeButton\n"
        "12 tap SalonCanvas/HomeButton\n"
        "40 expect scene StartScreen\n");
    EXPECT_EQ(InputScript::failures(), 0);
    EXPECT_TRUE(game::HomeButton::returnedFromSalon);
    EXPECT_EQ(log.Count("scene Salon"), 1);
    // Once on arriving from the first scene and once on coming home.
    EXPECT_EQ(log.Count("scene StartScreen"), 2);
    EXPECT_EQ(log.Count("scene LoaderScene"), 2) << "one change per way, the double tap ignored";
}

TEST(SceneFlowE2eTest, TheCheckedInSessionRunsThroughTheExecutable) {
    const auto dir = tress_e2e::TestFolder();
    // The session file is found from the source directory, so the test does not depend on where it
    // is started. Saved data goes to the test's own folder.
    auto run = tress_e2e::RunTress(std::string("--script ") + TRESS_SOURCE_DIR +
                                   "/tests/e2e/sessions/start_salon_home.txt --data-dir " +
                                   (dir / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_FALSE(run.Logged("[script] line")) << run.log;
    // Each line only has to appear somewhere in the log; their order is not checked.
    for (const char* line : {"scene FirstScene", "scene StartScreen", "scene LoaderScene",
                             "scene Salon", "Playing movie. Clipname: IntroMovie_android.mp4"})
        EXPECT_TRUE(run.Logged(line)) << line << "\n" << run.log;
}

TEST(SceneFlowE2eTest, SceneOpensAnySceneDirectlyAndRefusesAnUnknownOne) {
    const auto dir = tress_e2e::TestFolder();
    const std::string data = " --data-dir " + (dir / "data").string();
    auto start = tress_e2e::RunTress("--scene StartScreen --frames 3" + data);
    EXPECT_EQ(start.exitCode, 0) << start.log;
    EXPECT_TRUE(start.Logged("scene StartScreen")) << start.log;
    // Shows that the named scene was opened directly and not reached through the usual first one.
    EXPECT_FALSE(start.Logged("scene FirstScene")) << start.log;
    auto unknown = tress_e2e::RunTress("--scene Attic --frames 3" + data);
    EXPECT_EQ(unknown.exitCode, 2) << unknown.log;
    EXPECT_TRUE(unknown.Logged("no scene named 'Attic'")) << unknown.log;
}

}  // namespace
