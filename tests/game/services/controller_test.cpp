/*
 * Exercises the controller of the grown-ups' services together with the objects around it: the
 * launch count in the preferences, the tiles, the gate before settings, pages and outside
 * addresses, the promotion and the sound fades. A test builds a ServicesWorld, calls the
 * controller or the facade in front of it, steps frames so that gate and overlay can follow, and
 * then reads the resulting state. Preferences are written before the call that has to take them
 * into account. Two smaller suites at the end cover the host that shows the entries for a scene
 * and the back key on the grown-ups' pages.
 */
#include "game/services/controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/gui/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scenes/services_overlay_host.h"
#include "game/services/facade.h"
#include "game/services/parents.h"
#include "game/services/parents_page.h"
#include "game/services/promo.h"
#include "game/services/service.h"
#include "game/services/services_overlay.h"
#include "game/services/settings_screen.h"
#include "services_fixture.h"

namespace {

using game::Controller;
using game::ControllerState;
using game::testing::ServicesWorld;

int Launches() {
    // The default of -1 keeps a count that was never written apart from a stored 0.
    return engine::Prefs::GetInt(Controller::NumberOfLaunchesKey, -1);
}

TEST(ControllerTest, LaunchesAreCountedOncePerStartNotPerShow) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "KefaHubKit");
    // The children are looked up by path, so both their names and their place directly under the
    // controller's object are fixed here.
    for (const char* child :
         {"Analytics", "Lock", "Parents", "Promo", "Native", "Service", "Settings"})
        EXPECT_NE(engine::GameObject::Find(std::string("KefaHubKit/") + child), nullptr) << child;

    c->ShowGUI(true);  // before any start: starts once, ends visible
    EXPECT_EQ(c->State, ControllerState::Visible);
    EXPECT_EQ(Launches(), 1);
    // An explicit start after the implicit one in ShowGUI(), followed by another show and a hide:
    // the count has to stay at 1 through all of them.
    c->OnApplicationStart();
    c->ShowGUI(false);
    c->HideGUI(false);
    EXPECT_EQ(c->State, ControllerState::Hidden);
    EXPECT_EQ(Launches(), 1);

    // The next launch of the game: a fresh world reading the same stored preferences.
    engine::Prefs::Reload();
    engine::World::Reset();
    // Existing() can return null, which shows that the controller went away with the old world.
    // The count of 2 below therefore comes from a new controller that found the stored 1.
    EXPECT_EQ(Controller::Existing(), nullptr);
    game::Facade::OnApplicationStart();
    EXPECT_EQ(Launches(), 2);
}

TEST(ControllerTest, TheEntriesShowOnlyWhileVisibleAndParentsOnlyWhenSwitchedOn) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    c->OnApplicationStart();
    world.harness.Step();
    EXPECT_FALSE(c->Native()->isSettingsTileVisible) << "started is not visible";
    // The call goes through the facade while the result is read from the controller obtained
    // above, so both have to act on the same object.
    game::Facade::ShowGUI(true);
    world.harness.Step();
    auto* overlay = c->GetComponent<game::ServicesOverlay>();
    EXPECT_TRUE(overlay->settingsButton()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(overlay->parentsTile()->gameObject()->activeInHierarchy());

    engine::Prefs::SetInt("parents_enabled", 0);
    // The switch is stored first and the content reloaded after it. The overlay is read one frame
    // later, and only the parents tile may have gone.
    c->ReloadParentsContent(false);
    world.harness.Step();
    EXPECT_FALSE(overlay->parentsTile()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(overlay->settingsButton()->gameObject()->activeInHierarchy());

    game::Facade::HideGUI(true);
    world.harness.Step();
    EXPECT_FALSE(overlay->settingsButton()->gameObject()->activeInHierarchy());
}

TEST(ControllerTest, SettingsAndParentsOpenOnlyBehindAPassedGate) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    c->ShowGUI(false);
    world.harness.Step();

    c->OnSettingsTap();
    world.harness.Step();
    // The event is already recorded while the gate still waits for its answer, so a tap counts
    // even if the gate is failed afterwards.
    EXPECT_EQ(game::Analytics::lastEventName(), "Settings - Clicks Home Screen Icon");
    world.AnswerGate(false);
    EXPECT_FALSE(game::SettingsScreen::IsOpen());
    // A failed gate must not block the entry: the same tap brings up a new gate, and passing that
    // one opens the screen.
    c->OnSettingsTap();
    world.harness.Step();
    world.AnswerGate(true);
    ASSERT_TRUE(game::SettingsScreen::IsOpen());
    EXPECT_EQ(game::SettingsScreen::Current()->settingNames().size(), 4u);
    // The settings screen is closed before the parents entry is tried, so the second half starts
    // with no page open.
    game::SettingsScreen::Current()->Close();
    world.harness.Step();

    c->OnParentsTap();
    world.harness.Step();
    EXPECT_EQ(game::Analytics::lastEventName(), "For Parents - Clicks Home Screen Icon");
    world.AnswerGate(false);
    EXPECT_FALSE(game::ParentsPage::IsOpen());
    c->OnParentsTap();
    world.harness.Step();
    world.AnswerGate(true);
    EXPECT_TRUE(game::ParentsPage::IsOpen());
    EXPECT_TRUE(world.opened.empty()) << "the parents page is the game's own";
}

TEST(ControllerTest, NothingLeavesTheGameWithoutTheGateOrWithABadAddress) {
    ServicesWorld world;
    engine::LogCapture log;
    Controller* c = Controller::Instance();
    c->ShowGUI(false);
    world.harness.Step();

    // A promotion page from outside: gated, and checked.
    c->Service()->PromoData = game::ServicePromoData{};
    // PromoData is optional and was given an empty value just above; without that there would be
    // no page address to set.
    c->Service()->PromoData->PageUrl = "https://example.org/promo";
    c->OnPromoTap("");
    world.harness.Step();
    EXPECT_TRUE(game::ParentalLock::visible());
    // The gate is showing and nothing has been opened yet. The address reaches the list only after
    // the gate is passed.
    EXPECT_TRUE(world.opened.empty());
    world.AnswerGate(true);
    EXPECT_EQ(world.opened, std::vector<std::string>{"https://example.org/promo"});

    // Emptied so that the good address from before cannot hide or imitate a result of the bad
    // ones.
    world.opened.clear();
    // Two addresses have a scheme other than a web page's, and the third has the right scheme but
    // a space in its host. The gate must not even appear for them.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b/"}) {
        c->Service()->PromoData->PageUrl = bad;
        c->OnPromoTap("");
        world.harness.Step();
        EXPECT_FALSE(game::ParentalLock::visible()) << bad << ": refused before the gate";
    }
    game::Facade::OpenWebView("https://example.org/x\"; rm -rf ~");
    // This address is well formed, so only the failed gate below keeps it out of the list; the one
    // before it carries a quote and spaces.
    game::Facade::OpenNativeWebView("https://example.org/ok");
    world.harness.Step();
    world.AnswerGate(false);
    EXPECT_TRUE(world.opened.empty());

    std::vector<std::string> navigated;
    game::Facade::AddOnWebNavigation([&](const std::string& url) { navigated.push_back(url); });
    // Links reported by the web view pass a check as well: of the two, just the web address
    // reaches the subscriber.
    c->OnWebViewCustomLink("intent://evil");
    c->OnWebViewCustomLink("https://example.org/page");
    EXPECT_EQ(navigated, std::vector<std::string>{"https://example.org/page"});
}

TEST(ControllerTest, WithoutAPromotionServerThePromotionNeverShows) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    c->ShowGUI(false);
    // A few frames give a load time to start by itself. The state stays Unknown, and switching the
    // content on does not show the tile either.
    world.harness.Step(3);
    EXPECT_EQ(c->Promo()->State, game::PromoState::Unknown);
    c->TurnPromoContentOn(true);
    EXPECT_FALSE(c->Native()->isPromoTileVisible);

    // Even a completed promotion stays hidden while the overlay is, or when switched off.
    c->Promo()->State = game::PromoState::Complete;
    c->HideGUI(false);
    c->TurnPromoContentOn(true);
    EXPECT_FALSE(c->Native()->isPromoTileVisible);
    engine::Prefs::SetInt("cross_promotion_enabled", 0);
    c->ShowGUI(false);
    EXPECT_FALSE(c->Native()->isPromoTileVisible);
}

TEST(ControllerTest, PromotionLoadingWithoutAControllerIsAnErrorNotASuccess) {
    ServicesWorld world;
    // This promotion stands alone, and the controller is asked for only at the end of the test.
    // The two halves cannot change places, because the first one needs the controller to be
    // absent.
    auto* promo = engine::GameObject::Create("LonePromo")->AddComponent<game::Promo>();
    int completes = 0, errors = 0;
    promo->OnComplete.Subscribe([&](game::Promo*, auto&) { ++completes; });
    promo->OnError.Subscribe([&](game::Promo*, auto&) { ++errors; });
    promo->Load();
    world.harness.Step(2);
    EXPECT_EQ(promo->State, game::PromoState::Error);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(errors, 1);
    promo->Load();  // only from Unknown
    world.harness.Step(2);
    EXPECT_EQ(errors, 1);

    // With the controller and its Native the same load completes within the frame.
    Controller* c = Controller::Instance();
    c->Promo()->Load();
    // No frame is stepped between Load() and this check, so the state has to be final when the
    // call returns.
    EXPECT_EQ(c->Promo()->State, game::PromoState::Complete);
}

TEST(ControllerTest, FadesStopEachOtherAndRespectTheSoundSwitch) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    c->StartAudioFadeOut();
    world.harness.StepSeconds(0.3f);
    // After 0.3 s the fade-out must be under way but not finished, otherwise the fade-in below
    // would have nothing to interrupt.
    const float midway = engine::AudioListener::volume();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.0f);
    c->StartAudioFadeIn();  // the page closed early: the fade-out must not keep pulling down
    world.harness.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);

    c->StartAudioFadeOut();
    world.harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The sound is switched off only after the fade-out has reached 0. If closing the page raised
    // the volume again, it would be above 0 after the next 1.5 s.
    engine::Prefs::SetInt("sound_enabled", 0);
    c->InvokeOnParentsWebViewDidDisappear("");
    world.harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "sound off stays off";
}

TEST(ControllerTest, AClosingPageThatFailedReloadsItsContent) {
    ServicesWorld world;
    Controller* c = Controller::Instance();
    c->ShowGUI(false);
    c->InvokeOnParentsWebViewWillAppear("");
    EXPECT_TRUE(c->Native()->isParentsWebViewVisible);
    // A planted error makes the reload visible: it can only vanish if closing with "error" loads
    // the content anew. The fade test closes the same page with an empty argument.
    c->Parents()->Error = "stale";
    c->InvokeOnParentsWebViewDidDisappear("error");
    EXPECT_FALSE(c->Parents()->Error.has_value()) << "forced reload clears";
    EXPECT_FALSE(c->Native()->isParentsWebViewVisible);
}

}  // namespace

namespace {

TEST(ServicesOverlayHostTest, TheEntriesComeAMomentAfterTheSceneAndGoWithIt) {
    game::testing::ServicesWorld world;
    game::Facade::OnApplicationStart();
    auto* host = engine::GameObject::Create("Host")->AddComponent<game::ServicesOverlayHost>();
    // The two checks enclose the delay: nothing at 0.5 s, both tiles at 1.1 s.
    world.harness.StepSeconds(0.5f);
    Controller* c = Controller::Existing();
    EXPECT_FALSE(c->Native()->isSettingsTileVisible);
    world.harness.StepSeconds(0.6f);
    EXPECT_TRUE(c->Native()->isSettingsTileVisible);
    EXPECT_TRUE(c->Native()->isParentsTileVisible);
    engine::Destroy(host->gameObject());
    // Destroying the host takes effect during this frame. The controller does not belong to the
    // host, so it can still be read afterwards and reports Hidden.
    world.harness.Step();
    EXPECT_FALSE(c->Native()->isSettingsTileVisible);
    EXPECT_EQ(c->State, ControllerState::Hidden);
}

}  // namespace

namespace {

TEST(SettingsScreenTest, TheBackKeyLeavesTheGrownUpsPages) {
    game::testing::ServicesWorld world;
    game::SettingsScreen::Open(game::AndroidSettings::GetSettingsString());
    world.harness.Step();
    engine::Input::QueueKey(engine::KeyCode::Back, true);
    world.harness.Step(2);
    EXPECT_FALSE(game::SettingsScreen::IsOpen());
    game::ParentsPage::Open();
    world.harness.Step();
    // The first press was never released, so the key still counts as down. Queueing a release
    // before the next press makes it a new press for the parents page.
    engine::Input::QueueKey(engine::KeyCode::Back, false);
    engine::Input::QueueKey(engine::KeyCode::Back, true);
    world.harness.Step(2);
    EXPECT_FALSE(game::ParentsPage::IsOpen());
}

}  // namespace
