// The photo booth in the whole salon, in-process: the room's radio never stands in front of the
// booth's curtains, the way home is gone from the shutter until the print has been touched away
// (a tap on it meanwhile leaves the child in the salon), and the developer's Save button lies
// clear of the home button on any screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/gui/canvas.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/common/shared_game_state.h"
#include "game/photobooth/screenshot.h"
#include "game/salon/save_hair.h"
#include "game/scenes/auto_fade.h"
#include "tests/support/temp_path.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class Script {
public:
    void Finger(int frame, const char* what, Vector2 p) {
        out_ << frame << ' ' << what << " 0 " << int(std::lround(p.x)) << ' '
             << int(std::lround(p.y)) << '\n';
    }
    int Tap(int frame, Vector2 p) {
        Finger(frame, "down", p);
        Finger(frame + 2, "up", p);
        return frame + 3;
    }
    // Along the bare strip, bringing the page on the left.
    int Flick(int frame) {
        Finger(frame, "down", {480, 40});
        for (int i = 1; i <= 6; ++i)
            Finger(frame + i, "move", {480.0f + 160.0f * float(i) / 6.0f, 40});
        Finger(frame + 7, "up", {640, 40});
        return frame + 60;
    }
    void Line(int frame, const std::string& rest) { out_ << frame << ' ' << rest << '\n'; }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

class PhotoBoothWayBackTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PicturesFolder::SetPath(dir_.string()); }
    void TearDown() override {
        game::Screenshot::WaitForPendingSaves();
        engine::PicturesFolder::ClearOverride();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path dir_ = tress_test::UniqueTempPath("tress-booth-way-back");
};

bool RadioShows() {
    GameObject* shelf = GameObject::Find("RadioShelf");
    for (engine::Renderer* r : shelf->GetComponentsInChildren<engine::Renderer>(true))
        if (!r->enabled()) return false;
    return true;
}

TEST_F(PhotoBoothWayBackTest, TheRadioStepsAsideAndTheWayHomeWaitsForThePrint) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(1.0f);
    engine::Ref<GameObject> home = GameObject::Find("HomeButton");
    ASSERT_TRUE(home);
    const engine::Rect r = home->GetComponent<engine::CanvasElement>()->rect;
    // GUI rects count from the top; fingers from the bottom.
    const Vector2 onHome{r.x + 0.5f * r.width,
                         float(engine::Screen::height()) - r.y - 0.5f * r.height};
    EXPECT_TRUE(RadioShows()) << "on the styling page the room is whole";

    Script s;
    int f = s.Flick(10);
    f = s.Flick(f);
    f = s.Flick(f);  // the camera page
    const int onBooth = f + 40;
    const int shutter = onBooth + 10;
    s.Line(shutter, "tap Camera");
    const int homeTapped = shutter + 60;  // the flash is over, the print slides in
    s.Tap(homeTapped, onHome);
    s.Line(homeTapped + 4, "key down Back");  // nor the back key
    s.Line(homeTapped + 6, "key up Back");
    const int printGone = shutter + 150;
    s.Tap(printGone, {640, 400});  // a touch sends the print away
    engine::InputScript::Play(engine::InputScript::Parse(s.text()));

    harness.Step(onBooth);
    EXPECT_FALSE(RadioShows()) << "nothing of the room in front of the curtains";
    harness.Step(homeTapped - onBooth);
    EXPECT_FALSE(home->activeInHierarchy()) << "no way home during the shot";
    harness.Step(50);  // a fade home would have begun by now
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), content::kSalonSceneName)
        << "neither the tap nor the back key during the shot left the salon";
    EXPECT_FALSE(game::AutoFade::Fading());
    harness.Step(printGone - homeTapped - 50);  // up to the touch on the print
    harness.StepSeconds(3.0f);
    EXPECT_TRUE(home->activeInHierarchy()) << "the way home is back once the print has gone";
    EXPECT_EQ(engine::InputScript::failures(), 0);
}

TEST(SaveButtonTest, TheDevelopersSaveButtonLiesClearOfTheHomeButtonOnEveryScreen) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step(2);
    const engine::Rect home =
        GameObject::Find("HomeButton")->GetComponent<engine::CanvasElement>()->rect;
    for (auto [w, h] : {std::pair{1280, 800}, {2340, 1080}, {1024, 768}, {800, 1280}}) {
        engine::Screen::SetSize(w, h);
        const engine::Rect save = game::SaveHair::SaveButtonRect();
        const bool apart = save.x >= home.xMax() || save.xMax() <= home.x ||
                           save.y >= home.yMax() || save.yMax() <= home.y;
        EXPECT_TRUE(apart) << w << 'x' << h;
        EXPECT_LE(save.xMax(), float(w)) << "on the screen";
        EXPECT_GE(save.x, 0.0f);
    }
    engine::Screen::SetSize(1280, 800);
}

}  // namespace
