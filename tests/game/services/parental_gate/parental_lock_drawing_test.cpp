// The gate, the grown-up entries and the settings screen drawn for real (GLES on an offscreen
// window): what a grown-up sees. Set TRESS_SHOTS=folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../services_fixture.h"
#include "engine/gui/canvas.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/runtime/display.h"
#include "engine/scene/game_object.h"
#include "game/services/controller.h"
#include "game/services/parents_page.h"
#include "game/services/services_overlay.h"
#include "game/services/settings_screen.h"

namespace {

constexpr int kW = 1280, kH = 800;

class GrownUpsDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<game::testing::ServicesWorld>();
        engine::DisplayOptions options;
        options.width = kW;
        options.height = kH;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) GTEST_SKIP() << "no GL context can be made here";
        engine::Screen::SetSize(kW, kH);
        engine::Display::SetSwapEnabled(false);
        // A salon-wall backdrop, so the dimming shows.
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetLocalPosition({0, 0, 10});
        cam->backgroundColor = engine::Color(0.96f, 0.84f, 0.78f, 1.0f);
    }
    void TearDown() override {
        world_.reset();
        engine::Display::Close();
    }
    engine::Color32 At(const std::vector<engine::Color32>& px, int x, int yFromTop) {
        return px[std::size_t(kH - 1 - yFromTop) * kW + std::size_t(x)];
    }
    std::vector<engine::Color32> Frame(const char* name) {
        world_->harness.Step();
        std::vector<engine::Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::Graphics::ReadScreenPixels(px, w, h));
        if (const char* dir = std::getenv("TRESS_SHOTS"))
            engine::WritePng(std::string(dir) + "/" + name + ".png", w, h, px);
        return px;
    }
    std::unique_ptr<game::testing::ServicesWorld> world_;
};

TEST_F(GrownUpsDrawingTest, TheGateDimsTheScreenAndShowsItsCardWithAGreenDirection) {
    game::ParentalLock::Show({});
    world_->harness.Step();
    const auto px = Frame("gate");
    ASSERT_EQ(px.size(), std::size_t(kW) * kH);
    const engine::Color32 corner = At(px, 20, 20);
    EXPECT_LT(corner.r, 140) << "the wall behind is darkened by half";
    EXPECT_GT(corner.r, 100);
    const engine::Color32 card = At(px, kW / 2 + 250, kH / 2 + 60);
    EXPECT_GT(card.r + card.g + card.b, 3 * 220) << "a light card in the middle";
    int green = 0, dark = 0;
    for (int y = kH / 2; y < kH / 2 + 80; ++y)
        for (int x = kW / 2 - 300; x < kW / 2 + 300; ++x) {
            const auto c = At(px, x, y);
            green += c.g > 150 && c.r < 90 && c.b < 90;
            dark += c.r < 60 && c.g < 60 && c.b < 60;
        }
    EXPECT_GT(green, 40) << "the direction word in green";
    EXPECT_GT(dark, 100) << "the plain words in black";
}

TEST_F(GrownUpsDrawingTest, TheEntriesSitInTheCornersAndTheSettingsScreenHasBigSwitches) {
    game::Controller::Instance()->ShowGUI(true);
    world_->harness.Step();
    auto px = Frame("entries");
    auto* overlay = game::Controller::Existing()->GetComponent<game::ServicesOverlay>();
    const engine::Rect gear = overlay->settingsButton()->rect;
    EXPECT_GT(gear.x, kW * 0.85f);
    EXPECT_LT(gear.y, kH * 0.1f);
    const auto blue = At(px, int(gear.x + gear.width * 0.2f), int(gear.y + gear.height * 0.5f));
    EXPECT_GT(blue.b, blue.r + 60) << "the grown-up button is blue";

    engine::Prefs::SetInt("sound_enabled", 0);
    game::SettingsScreen::Open(game::AndroidSettings::GetSettingsString());
    world_->harness.Step();
    px = Frame("settings");
    auto* screen = game::SettingsScreen::Current();
    ASSERT_NE(screen, nullptr);
    auto* sound = engine::GameObject::Find("SettingsScreen/Toggle sound_enabled");
    auto* photos = engine::GameObject::Find("SettingsScreen/Toggle save_snapshots_enabled");
    ASSERT_TRUE(sound && photos);
    const auto soundRect = sound->GetComponent<engine::CanvasElement>()->rect;
    const auto photoRect = photos->GetComponent<engine::CanvasElement>()->rect;
    EXPECT_GT(soundRect.height, kH * 0.08f) << "a switch a finger cannot miss";
    const auto off = At(px, int(soundRect.center().x), int(soundRect.center().y));
    const auto on = At(px, int(photoRect.center().x), int(photoRect.center().y));
    EXPECT_GT(on.g, on.r + 40) << "on is green";
    EXPECT_LT(std::abs(int(off.r) - int(off.g)), 30) << "off is grey";

    screen->Close();
    game::ParentsPage::Open();
    world_->harness.Step();
    Frame("parents");
}

}  // namespace
