/*
 * Checks how the tools table comes up and whether its styling tools are large enough and in view.
 * Each test builds a LaidTable, whose constructor lays the table under a camera and lets it run
 * for half a second. The first test reads the starting page and selection, then highlights another
 * tool and expects lift and glow to move over to it. The second measures the tools' colliders
 * against the camera's view.
 */
#include "content/tools/tools_table_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group_tools.h"
#include "game/tools/tools_table.h"

namespace {

using engine::GameObject;

// The salon's table under a rig and camera placed as the salon places them.
struct LaidTable {
    engine::HeadlessHarness harness;
    game::ToolsTable* table = nullptr;

    LaidTable() {
        // Comes before the table is laid, because the first test expects the comb as active tool
        // from a fresh state.
        game::SharedGameState::ResetForTests();
        GameObject* rig = GameObject::Create("CameraHolder");
        rig->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        GameObject* cam = GameObject::Create("Main Camera", rig->transform());
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0.0f, -0.8f, 10.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2.6f;
        content::AddToolsTable(std::make_shared<engine::Material>("Salon"));
        table = GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>();
        harness.StepSeconds(0.5f);
    }
    static GameObject* Part(const char* path) { return GameObject::Find(path); }
};

TEST(ToolsTableLayoutTest, TheStylingPageIsInViewWithTheCombLiftedAndGlowing) {
    LaidTable t;
    ASSERT_EQ(t.table->toolGroups.size(), 6u);
    EXPECT_EQ(t.table->markers.size(), 6u);
    EXPECT_EQ(t.table->cameraPage, content::kToolsCameraPage);
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kComb);
    // The size check above stops the test early if groups are missing, before currentPage is used
    // as an index.
    auto* page = t.table->toolGroups[std::size_t(t.table->currentPage)]->gameObject();
    EXPECT_EQ(page->name(), "StylingPage");
    EXPECT_EQ(page->GetComponent<game::ToolGroupTools>()->tools.size(), 5u);

    // Both tools have a child called ModelHolder, so the search starts from the tool itself rather
    // than from the whole scene.
    GameObject* combHolder =
        GameObject::Find("Comb")->transform()->Find("ModelHolder")->gameObject();
    GameObject* curlerHolder =
        GameObject::Find("Curler")->transform()->Find("ModelHolder")->gameObject();
    // The lift is read on the holder, relative to its parent, while the collider measured in the
    // next test sits on the tool object.
    EXPECT_GT(combHolder->transform()->localPosition().y, 0.1f);
    EXPECT_TRUE(combHolder->transform()->Find("Glow")->gameObject()->activeSelf());
    EXPECT_NEAR(curlerHolder->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(curlerHolder->transform()->Find("Glow")->gameObject()->activeSelf());

    // Choosing the curler swaps the two.
    page->GetComponent<game::ToolGroupTools>()->HighlightTool(
        GameObject::Find("Curler")->GetComponent<game::Tool>());
    // The swap is judged only after half a second of frames, when the comb must be back within
    // 0.0001 of its rest height.
    t.harness.StepSeconds(0.5f);
    EXPECT_NEAR(combHolder->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(combHolder->transform()->Find("Glow")->gameObject()->activeSelf());
    EXPECT_GT(curlerHolder->transform()->localPosition().y, 0.1f);
    EXPECT_TRUE(curlerHolder->transform()->Find("Glow")->gameObject()->activeSelf());
}

TEST(ToolsTableLayoutTest, EveryToolIsABigTargetInViewOfItsPage) {
    LaidTable t;
    // Twice the camera's orthographicSize of 2.6, so the two must change together. A tenth of it
    // asks for at least 0.52 units.
    const float viewHeight = 5.2f;
    for (const char* name : {"Comb", "Curler", "Straightener", "FrizzTool", "Scissors"}) {
        GameObject* tool = GameObject::Find(name);
        ASSERT_NE(tool, nullptr) << name;
        const auto bounds = tool->GetComponent<engine::BoxCollider>()->bounds();
        EXPECT_GE(bounds.size().y, 0.1f * viewHeight) << name;
        // Inside a 4:3 view centred on the page.
        EXPECT_LT(std::abs(bounds.max().x), 2.6f * 4.0f / 3.0f) << name;
        // The limit is about 3.47 units either side of world x 0. A tool reaching from -3.6 to
        // -3.0 passes the check on its right edge and fails here.
        EXPECT_LT(std::abs(bounds.min().x), 2.6f * 4.0f / 3.0f) << name;
    }
}

}  // namespace
