// While the photo booth shoots the customer, the child's fingers cannot pick its accessories off:
// a hat put on in the accessory box stays on through a drag during the flash and one that sends
// the print away, and can be taken again once the salon is given back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/platform/pictures_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/common/shared_game_state.h"
#include "game/photobooth/photo_booth_objects.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/screenshot.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"
#include "tests/support/temp_path.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class Script {
public:
    void Finger(int frame, const char* what, Vector2 p) {
        out_ << frame << ' ' << what << " 0 " << int(std::lround(p.x)) << ' '
             << int(std::lround(p.y)) << '\n';
    }
    // A finger going down at a, dragged to b over `steps` frames, lifted there.
    int Drag(int frame, Vector2 a, Vector2 b, int steps) {
        Finger(frame, "down", a);
        for (int i = 1; i <= steps; ++i)
            Finger(frame + i, "move", a + (b - a) * (float(i) / float(steps)));
        Finger(frame + steps + 1, "up", b);
        return frame + steps + 2;
    }
    // Along the bare strip, bringing the page on the left.
    int Flick(int frame) { return Drag(frame, {480, 40}, {640, 40}, 6) + 50; }
    void Line(int frame, const std::string& rest) { out_ << frame << ' ' << rest << '\n'; }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

class PhotoBoothAccessoriesTest : public ::testing::Test {
protected:
    // The shot keeps its photo in a private folder, not the machine's pictures.
    void SetUp() override { engine::PicturesFolder::SetPath(dir_.string()); }
    void TearDown() override {
        game::Screenshot::WaitForPendingSaves();
        engine::PicturesFolder::ClearOverride();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path dir_ = tress_test::UniqueTempPath("tress-booth-accessories");
};

TEST_F(PhotoBoothAccessoriesTest, AHatStaysOnThroughTheShotAndComesOffAgainAfterIt) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(1.0f);
    // The hat area's place on screen: the customer rides with the camera, so it holds on every
    // page; the finger goes a little under it, as the lifted accessory rides over the finger.
    const float lift = game::Accessories::kLiftTop / game::Accessories::kLiftPerUnit;
    const Vector3 hats = GameObject::Find("HatsCollider")->transform()->position();
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(hats - Vector3(0, lift, 0));
    const Vector2 onHat{s.x, s.y}, away = onHat + Vector2(260.0f, -120.0f);

    Script script;
    const int start = 0;  // script frames count from the next frame run
    int f = script.Flick(start + 10);
    f = script.Flick(f);                                  // the accessory box
    f = script.Drag(f + 30, {898, 160}, onHat, 30) + 30;  // the party hat onto the head
    const int hatOn = f;
    f = script.Flick(f);  // the camera page
    const int shutter = f + 30;
    script.Line(shutter, "tap Camera");
    script.Drag(shutter + 10, onHat, away, 20);  // during the flash
    const int print = shutter + 150;             // the print is shown: this touch sends it away
    script.Drag(print, onHat, away, 20);
    const int after = print + 300;  // the salon is back
    script.Drag(after, onHat, away, 20);
    engine::InputScript::Play(engine::InputScript::Parse(script.text()));

    harness.Step(hatOn - start);
    auto* box = GameObject::Find("AccessoryBox")->GetComponent<game::Accessories>();
    ASSERT_EQ(box->spawnedAccessories.size(), 1u);
    GameObject* hat = box->spawnedAccessories[0].Get();
    ASSERT_EQ(hat->name(), "PartyHat");
    auto* placed = hat->GetComponent<game::Accessory>();
    ASSERT_TRUE(placed->isInstalled) << "on the head before the shot";
    engine::Transform* area = hat->transform()->parent();

    harness.Step(shutter + 2 - hatOn);  // the shutter acts as the finger lifts
    auto* touch = GameObject::Find("TouchHandler")->GetComponent<game::TouchHandler>();
    EXPECT_TRUE(touch->disableTouch) << "the shot has begun";
    const Vector3 sits = hat->transform()->localPosition();
    const auto stillOn = [&](const char* when) {
        EXPECT_FALSE(box->isDraggingAccessory) << when;
        EXPECT_FALSE(box->activeAccessory) << when;
        EXPECT_TRUE(placed->isInstalled) << when;
        EXPECT_EQ(hat->transform()->parent(), area) << when;
        EXPECT_LT(glm::distance(hat->transform()->localPosition(), sits), 0.05f) << when;
    };
    for (int frame = shutter + 2; frame < after - 10; ++frame) {
        harness.Step(1);
        if (frame == shutter + 20) stillOn("mid-drag in the flash");
        if (frame == print + 12) {
            stillOn("mid-drag as the print goes");
            EXPECT_TRUE(
                GameObject::Find(game::photo_booth::kPhoto)->GetComponent<game::PhotoBoothPhoto>())
                << "the photo is still in progress";
        }
    }
    stillOn("after the shot");
    EXPECT_FALSE(touch->disableTouch) << "the salon is given back";

    harness.Step(12);
    EXPECT_TRUE(box->isDraggingAccessory) << "now the hat comes off";
    EXPECT_EQ(box->activeAccessory.Get(), hat);
    harness.Step(20);
    EXPECT_EQ(engine::InputScript::failures(), 0);
}

}  // namespace
