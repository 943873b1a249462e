// The start screen on its real content, headless: portraits and the white cover, the flights,
// choosing a portrait by tap (not by drag), the chosen character in the game state, the faults
// around missing resources and the back key, and that round trips through the salon leave
// nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/salon_scene.h"
#include "content/scenes/start_screen.h"
#include "content/sounds/register_sounds.h"
#include "engine/core/log.h"
#include "engine/input/finger_gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/scenes/auto_fade.h"
#include "game/scenes/back_button.h"
#include "game/scenes/fade_in_start_scene.h"
#include "game/scenes/photo_renderer.h"
#include "game/scenes/start_screen_controller.h"
#include "tests/game/scenes/scene_flow_fixture.h"

namespace game {
namespace {

using engine::GameObject;

// Adds the real start screen and salon to the base world, which has already set up preferences,
// the loader scene and a first small scene. The flag named first is static and outlives a test, so
// it is cleared on the way in and on the way out.
struct StartScreenWorld : testing::SceneFlowWorld {
    StartScreenWorld() {
        StartScreenController::first = false;
        content::RegisterSounds();
        content::RegisterStartScreen();
        content::RegisterSalonScene();
    }
    ~StartScreenWorld() { StartScreenController::first = false; }

    // The extra step lets the new scene load and start before the caller looks for its objects.
    void Open(const char* scene = "StartScreen") {
        engine::SceneManager::LoadScene(scene);
        harness.Step();
    }
    // Gives null when another scene is showing. The object is looked up on each call, since a
    // pointer kept across a scene change would dangle.
    StartScreenController* controller() const {
        GameObject* g = GameObject::Find("StartScreen");
        return g ? g->GetComponent<StartScreenController>() : nullptr;
    }
    PhotoRenderer* renderer() const {
        GameObject* g = GameObject::Find("RenderCharacters");
        return g ? g->GetComponent<PhotoRenderer>() : nullptr;
    }
    // Screen point of a portrait frame through the main camera.
    engine::Vector2 ScreenOf(const char* name) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            GameObject::Find(name)->transform()->position());
        return {p.x, p.y};
    }
    // Stops quietly when the frames run out, so a test that depends on the portraits should check
    // the flag afterwards.
    void StepUntilReady(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !SharedGameState::Instance().didShowStartScreen; ++i)
            harness.Step();
    }
    // Calls the controller's finger handlers directly, both in one frame and at one point, so no
    // input step or gesture recognition is involved. The start screen must be showing, or there is
    // no controller to call.
    void Tap(const char* name) {
        const engine::Vector2 p = ScreenOf(name);
        controller()->HandleFingerGesturesOnFingerDown(0, p);
        controller()->HandleFingerGesturesOnFingerUp(0, p, 0.1f);
    }
};

// The name must belong to an object that can be found and has a collider; there is no null check
// here.
bool ColliderOn(const char* name) {
    return GameObject::Find(name)->GetComponent<engine::Collider>()->enabled();
}

TEST(StartScreenTest, PortraitTexturesSuitTheScreen) {
    // The limit lies between 1024 and 1025: up to 1024 the portrait gets 256, one pixel more gives
    // 512.
    EXPECT_EQ(PhotoRenderer::PortraitSize(1024), 256);
    EXPECT_EQ(PhotoRenderer::PortraitSize(1025), 512);
    EXPECT_EQ(PhotoRenderer::PortraitSize(1280, 176), 256) << "no bigger than shown";
    EXPECT_EQ(PhotoRenderer::PortraitSize(2560, 352), 512);
    // Shown at 600 the portrait would call for more than 256, but a screen of 800 holds it at 256.
    EXPECT_EQ(PhotoRenderer::PortraitSize(800, 600), 256) << "never past the screen's own size";
}

TEST(StartScreenTest, TheCoverHoldsUntilTheLastPortraitThenFramesTakeFingers) {
    StartScreenWorld w;
    w.Open();
    auto* cover = GameObject::Find("RenderCharacters")->GetComponent<FadeInStartScene>();
    int frames = 0;
    // The checks come before each step, so they cover the frames in which portraits are still
    // missing and not the one that completes them. The limit of 120 frames keeps a cover that
    // never lifts from hanging the test.
    while (!SharedGameState::Instance().didShowStartScreen && frames < 120) {
        EXPECT_TRUE(cover->keepFlash);
        EXPECT_FALSE(ColliderOn("Portrait_Pako"));
        EXPECT_FALSE(ColliderOn("Portrait_Otto"));
        EXPECT_NE(GameObject::Find("CoverPlane"), nullptr);
        w.harness.Step();
        ++frames;
    }
    ASSERT_TRUE(SharedGameState::Instance().didShowStartScreen);
    // Five portraits at no more than one a frame need at least five frames.
    EXPECT_GE(frames, 5) << "one portrait after another";
    EXPECT_FALSE(cover->keepFlash);
    EXPECT_EQ(GameObject::Find("CoverPlane"), nullptr) << "the blind is up";
    for (const char* n :
         {"Portrait_Pako", "Portrait_Lumi", "Portrait_Bo", "Portrait_Zara", "Portrait_Otto"}) {
        EXPECT_TRUE(ColliderOn(n)) << n;
        auto* photo = GameObject::Find(n)->transform()->Find("Photo")->gameObject();
        EXPECT_NE(photo->GetComponent<engine::Renderer>()->material->mainTexture, nullptr) << n;
    }
    EXPECT_EQ(w.renderer()->renderTextures.size(), 5u);
    EXPECT_EQ(w.renderer()->character.Get(), nullptr) << "no character kept after rendering";
    // The cover still lifts no sooner than 0.5 s after the screen opened.
    EXPECT_GT(cover->opacity(), 0.0f);
}

TEST(StartScreenTest, AMissingCharacterOrHaircutLeavesAnEmptyFrameAndTheCoverLifts) {
    StartScreenWorld w;
    // The real screen is built first and two of its portraits are then spoiled, one by its model
    // and one by its haircut. This happens while the scene loads, before the renderer reads those
    // fields.
    engine::SceneManager::Register("BrokenStartScreen", [] {
        content::BuildStartScreen();
        GameObject::Find("Portrait_Bo")->GetComponent<CharacterPhoto>()->model = "Nobody";
        GameObject::Find("Portrait_Otto")->GetComponent<CharacterPhoto>()->haircut = "gone";
    });
    engine::LogCapture log;
    w.Open("BrokenStartScreen");
    w.StepUntilReady();
    ASSERT_TRUE(SharedGameState::Instance().didShowStartScreen)
        << "the screen is not white for ever";
    EXPECT_FALSE(GameObject::Find("RenderCharacters")->GetComponent<FadeInStartScene>()->keepFlash);
    EXPECT_FALSE(ColliderOn("Portrait_Bo")) << "an empty frame cannot be chosen";
    EXPECT_FALSE(ColliderOn("Portrait_Otto"));
    EXPECT_TRUE(ColliderOn("Portrait_Zara"));
    // Five frames less the two spoiled ones leaves three textures; a skipped portrait does not
    // hold on to one.
    EXPECT_EQ(w.renderer()->renderTextures.size(), 3u);
    EXPECT_EQ(log.Count("portrait of"), 2) << "one line per skipped portrait";
}

TEST(StartScreenTest, PlayFliesToThePortraitsAndATapOnZaraLeadsIntoTheSalonWithHer) {
    StartScreenWorld w;
    w.Open();
    w.StepUntilReady();
    w.harness.StepSeconds(1.3f);  // the play button takes fingers 1.2 s after the screen opens
    // By name, as a child does it: the play button, a drag across two portraits, then a tap.
    engine::InputScript::Play(
        engine::InputScript::Parse("1 tap PlayButton\n"
                                   "3 tap PlayButton\n"));
    w.harness.Step(6);
    ASSERT_EQ(engine::InputScript::failures(), 0);
    StartScreenController* c = w.controller();
    EXPECT_TRUE(c->isTransitioning);
    EXPECT_TRUE(GameObject::Find("BackButton")->activeSelf()) << "the way back is out";
    // Longer than the flight, so the portraits are in place and take fingers again.
    w.harness.StepSeconds(1.6f);
    EXPECT_FALSE(c->isTransitioning);
    EXPECT_FALSE(c->characterPhotosDisabled);

    engine::InputScript::Play(engine::InputScript::Parse("1 drag Portrait_Pako Portrait_Lumi 5\n"));
    w.harness.Step(10);
    EXPECT_FALSE(c->didSelectPhoto) << "down on one portrait and up on another chooses nothing";

    engine::InputScript::Play(engine::InputScript::Parse("1 tap Portrait_Zara\n"));
    w.harness.Step(4);
    ASSERT_TRUE(c->didSelectPhoto);
    // Five still portraits and one for the chosen character, which is now drawn live.
    EXPECT_EQ(w.renderer()->renderTextures.size(), 6u) << "the live portrait's texture is kept";
    // Further taps and the back key change nothing now.
    w.Tap("Portrait_Otto");
    engine::InputScript::Play(engine::InputScript::Parse("1 key down Back\n2 key up Back\n"));
    w.harness.Step(4);
    EXPECT_TRUE(c->atPortraits()) << "the back key is ignored once a portrait is chosen";
    EXPECT_FALSE(c->isTransitioning);
    // The choice reaches the game state only after a delay of 2 s; until then the model from the
    // reset state stands.
    EXPECT_EQ(SharedGameState::Instance().currentModel, "Pako") << "not before 2 s";

    w.harness.StepSeconds(2.1f);
    EXPECT_EQ(SharedGameState::Instance().currentModel, "Zara");
    EXPECT_EQ(SharedGameState::Instance().currentHaircut, "zara1");
    // StepUntilScene gives the number of frames it took, counted from 1, or -1 if the scene never
    // came, so anything above 0 means the salon opened.
    EXPECT_GT(w.StepUntilScene("Salon"), 0);
}

TEST(StartScreenTest, AFingerDownEarlyInTheFlightChoosesNothing) {
    StartScreenWorld w;
    w.Open();
    w.StepUntilReady();
    w.harness.StepSeconds(1.3f);
    StartScreenController* c = w.controller();
    c->GoToCharacterSelect();
    w.harness.StepSeconds(0.2f);
    // Down and up land on the same portrait, and the flight is over by the time the finger lifts.
    // The early touch is therefore the only reason left to refuse the choice.
    c->HandleFingerGesturesOnFingerDown(0, w.ScreenOf("Portrait_Bo"));
    w.harness.StepSeconds(1.5f);
    // The hold of 1.7 s is the sum of the two waits, 0.2 s and 1.5 s.
    c->HandleFingerGesturesOnFingerUp(0, w.ScreenOf("Portrait_Bo"), 1.7f);
    EXPECT_FALSE(c->didSelectPhoto);
    // The back button flies home; a second flight is refused while one runs.
    c->HomeButton->GetComponent<BackButton>()->SelectAction();
    EXPECT_TRUE(c->isTransitioning);
    // Called while the flight home is running. Had it been accepted, the screen would count as
    // being at the portraits again.
    c->GoToCharacterSelect();
    EXPECT_FALSE(c->atPortraits());
    w.harness.StepSeconds(1.6f);
    EXPECT_FALSE(c->isTransitioning);
    EXPECT_FALSE(c->HomeButton->activeSelf());
    EXPECT_TRUE(ColliderOn("PlayButton"));
}

TEST(StartScreenTest, TenRoundTripsThroughTheSalonLeaveNothingBehind) {
    StartScreenWorld w;
    w.Open();
    std::vector<int> lentInSalon;
    // One full visit: start screen, portraits, salon and back. A failed ASSERT inside leaves only
    // this lambda, so the trips after it would still run and report failures of their own.
    auto trip = [&] {
        w.StepUntilReady();
        w.harness.StepSeconds(1.6f);
        StartScreenController* c = w.controller();
        // A return from the salon may open the screen at the portraits already, in which case
        // there is no flight to make.
        if (!c->atPortraits()) {
            c->GoToCharacterSelect();
            w.harness.StepSeconds(1.5f);
        }
        w.Tap("Portrait_Zara");
        ASSERT_GT(w.StepUntilScene("Salon", 400), 0);
        w.harness.StepSeconds(1.5f);  // the salon's own fade-in first
        lentInSalon.push_back(engine::RenderTexture::lentCount());
        SharedGameState::Instance().didShowStartScreen = true;
        AutoFade::LoadLevel("StartScreen");
        ASSERT_GT(w.StepUntilScene("StartScreen", 400), 0);
        // Two frames into the new visit, so each count below is taken at the same point as the
        // first one.
        w.harness.Step(2);
    };
    // The first trip is a warm-up: it fills the texture pool and creates whatever is made only
    // once. The counts that the later trips must match are taken after it.
    trip();
    const std::size_t objects = engine::World::Get().objects().size();
    const std::size_t cameras = engine::Camera::all().size();
    const std::size_t renderers = engine::Renderer::all().size();
    const int pooled = engine::RenderTexture::pooledCount();
    for (int i = 0; i < 10; ++i)
        trip();
    // Counted at the same moment of a visit: the start screen just opened again.
    EXPECT_LE(engine::World::Get().objects().size(), objects + 4)
        << "street traffic varies a little";
    // Cameras must match exactly, since passing traffic adds none. Objects and renderers get a
    // margin of 4, and over ten trips a leak of even one per trip would exceed it.
    EXPECT_EQ(engine::Camera::all().size(), cameras);
    EXPECT_LE(engine::Renderer::all().size(), renderers + 4);
    EXPECT_EQ(engine::RenderTexture::pooledCount(), pooled)
        << "every portrait texture goes back to the pool and is taken again";
    // Eleven readings, one from the warm-up and ten from the loop. Comparing each with the first
    // also catches a slow rise that a check of neighbours might let pass.
    for (int lent : lentInSalon)
        EXPECT_EQ(lent, lentInSalon.front()) << "no texture still lent";
}

}  // namespace
}  // namespace game
