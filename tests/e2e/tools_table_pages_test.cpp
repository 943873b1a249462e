// The tools table's pages on every screen shape the salon frames, up to a 21:9 phone: with any
// page in view, nothing of the pages beside it peeks in at the screen's edges, and the salon's
// wall runs on past both edges.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/tools/tool_group.h"
#include "tests/e2e/screen_box.h"

namespace {

using engine::GameObject;

using tress_e2e::ScreenSize;

class ToolsTablePagesTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    // The screen size is static engine state that outlives a test. TearDown runs even after a
    // fatal assertion, so the last size tried does not leak into later tests of the same process.
    void TearDown() override { engine::Screen::SetSize(1280, 800); }
};

TEST_P(ToolsTablePagesTest, OnlyThePageInViewShowsAndTheWallRunsPastTheEdges) {
    const ScreenSize size = GetParam();
    engine::Screen::SetSize(size.width, size.height);
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(1.0f);
    engine::Camera* camera = engine::Camera::main();
    GameObject* rig = GameObject::Find("CameraHolder");
    const engine::Vector3 rest = rig->transform()->position();
    const auto groups =
        GameObject::Find("ToolsTable")->GetComponentsInChildren<game::ToolGroup>(true);
    // Stops here when pages are missing: with no groups the loops below would compare nothing and
    // still pass.
    ASSERT_GE(groups.size(), 6u);
    // Projects only a world x, with y and z held at 0. The camera is read on each call, so a
    // result holds only for the rig's position at that moment and must not be kept across pages.
    const auto screenX = [&](float worldX) {
        return camera->WorldToScreenPoint({worldX, 0.0f, 0.0f}).x;
    };
    for (game::ToolGroup* inView : groups) {
        // Only x changes from page to page. No frame is stepped after this, so the measurements
        // below use exactly this position.
        rig->transform()->SetPosition({inView->cameraPosition, rest.y, rest.z});
        for (game::ToolGroup* other : groups) {
            if (other == inView) continue;
            for (auto* r : other->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
                const engine::Bounds b = r->bounds();
                if (b.size().x <= 0.0f) continue;  // nothing drawn yet (an idle water jet)
                // A box must lie wholly left or wholly right of the screen, and touching the edge
                // passes. At width 1280, a box from 1280 to 1400 is fine, while one from 1270 to
                // 1400 fails.
                EXPECT_TRUE(screenX(b.max().x) <= 0.0f || screenX(b.min().x) >= float(size.width))
                    << other->gameObject()->name() << "/" << r->gameObject()->name()
                    << " peeks in beside " << inView->gameObject()->name() << ": x "
                    << screenX(b.min().x) << " to " << screenX(b.max().x);
            }
        }
        const engine::Bounds wall =
            GameObject::Find("Wall")->GetComponent<engine::Renderer>()->bounds();
        EXPECT_LT(screenX(wall.min().x), 0.0f) << inView->gameObject()->name();
        EXPECT_GT(screenX(wall.max().x), float(size.width)) << inView->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolsTablePagesTest,
                         ::testing::Values(ScreenSize{1280, 800}, ScreenSize{1024, 768},
                                           ScreenSize{1920, 1080}, ScreenSize{2340, 1080},
                                           ScreenSize{2520, 1080}),
                         [](const auto& p) {
                             // GoogleTest needs a unique name of letters, digits and underscores
                             // for each case, hence 2520x1080.
                             return std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

}  // namespace
