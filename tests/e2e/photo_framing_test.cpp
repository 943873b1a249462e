// The photo booth's photo on the screens the salon meets, with every customer wearing each of its
// hairstyles grown to full length: head and hair fill a good part of the photo, no strand runs
// off its edges, a little backdrop shows all round, and the backdrop fills the whole photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include "content/characters/register_characters.h"
#include "content/scenes/salon_scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tools_table.h"
#include "tests/e2e/screen_box.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using tress_e2e::ScreenBox;
using tress_e2e::ScreenSize;

class PhotoFramingTest : public ::testing::TestWithParam<std::tuple<ScreenSize, std::string_view>> {
protected:
    void TearDown() override { engine::Screen::SetSize(1280, 800); }
};

TEST_P(PhotoFramingTest, TheGrownHairIsBigAndWholeOnTheBackdrop) {
    const auto [size, name] = GetParam();
    engine::Screen::SetSize(size.width, size.height);
    std::string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& haircut : {lower + "1", lower + "2"}) {
        SCOPED_TRACE(haircut);
        engine::HeadlessHarness harness;
        game::SharedGameState::ResetForTests();
        game::SharedGameState::Instance().setCharacterName(std::string(name));
        game::SharedGameState::Instance().currentHaircut = haircut;
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(2.0f);
        // The grow tonic's end: every strand as long as it can be.
        for (auto* h : engine::FindObjectsOfType<game::Hair>()) {
            h->length = h->maxLength;
            h->ensureMinimumLength();
            h->UpdatePositions();
            h->UpdateHair();
        }
        // On the camera page, where the booth hangs.
        GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>()->ForceCameraPage();
        harness.StepSeconds(2.0f);
        auto* photo =
            GameObject::Find(game::ToolCamera::kPhotoCameraName)->GetComponent<engine::Camera>();
        auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
        ASSERT_TRUE(photo && holder);
        const float w = float(photo->pixelWidth()), h = float(photo->pixelHeight());

        // The print comes in over the salon's own view, however the screen made it.
        auto* print = GameObject::Find("PrintCamera")->GetComponent<engine::Camera>();
        EXPECT_EQ(print->orthographicSize, engine::Camera::main()->orthographicSize);
        EXPECT_EQ(print->transform()->position(), engine::Camera::main()->transform()->position());

        // Every ribbon, edges and all, inside the photo with backdrop round it.
        ScreenBox hair{.camera = photo}, ribbons{.camera = photo};
        for (auto* skinned : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>()) {
            const auto& v = skinned->skinnedMesh().vertices;
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                ribbons.Add(v[i]);
                ribbons.Add(v[i + 1]);
                hair.Add(0.5f * (v[i] + v[i + 1]));
            }
        }
        const float margin = 0.01f * w;
        EXPECT_GE(ribbons.lo.x, margin) << "hair cut on the left";
        EXPECT_LE(ribbons.hi.x, w - margin) << "hair cut on the right";
        EXPECT_LE(ribbons.hi.y, h - margin) << "hair cut at the top";
        EXPECT_GE(ribbons.lo.y, margin) << "hair cut at the bottom";

        // The hero of the photo: head and hair near half its height (the portrait's width, which
        // the widest hair fills, sets its height), not crammed in.
        engine::Transform* head = holder->character->transform()->FindDeep("head");
        for (auto* r : head->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            hair.AddBounds(r->bounds());
        const float fraction = (hair.hi.y - hair.lo.y) / h;
        EXPECT_GE(fraction, 0.38f);
        EXPECT_LE(fraction, 0.8f);
        EXPECT_NEAR(0.5f * (hair.lo.x + hair.hi.x), 0.5f * w, 0.05f * w) << "centred";

        // The wallpaper lies behind all of the photo.
        ScreenBox wallpaper{.camera = photo};
        wallpaper.AddBounds(GameObject::Find("PhotoBoothWallpaper")
                                ->GetComponent<engine::MeshRenderer>()
                                ->bounds());
        EXPECT_TRUE(wallpaper.lo.x <= 0.0f && wallpaper.lo.y <= 0.0f && wallpaper.hi.x >= w &&
                    wallpaper.hi.y >= h)
            << "backdrop from (" << wallpaper.lo.x << ", " << wallpaper.lo.y << ") to ("
            << wallpaper.hi.x << ", " << wallpaper.hi.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(ScreensAndCast, PhotoFramingTest,
                         ::testing::Combine(::testing::ValuesIn(tress_e2e::kScreenShapes),
                                            ::testing::ValuesIn(content::CharacterNames())),
                         [](const auto& p) {
                             const ScreenSize s = std::get<0>(p.param);
                             return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
                                    std::string(std::get<1>(p.param));
                         });

}  // namespace
