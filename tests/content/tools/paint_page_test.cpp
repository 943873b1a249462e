/*
 * Checks two pages of the tools table, the paint cans and the grow-and-shave tools, on a table
 * built headlessly under its own camera. Both tests start from a LaidTable, which resets the
 * shared game state, sets up the camera, lays the table and runs half a second of frames. They
 * then find objects by name and read their components. The paint test also changes page by hand
 * and follows the effect into the shared state.
 */
#include "content/tools/paint_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "content/tools/tools_table_layout.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/tools/paint_bucket.h"
#include "game/tools/rainbow_paint_bucket.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group_paint_buckets.h"
#include "game/tools/tool_group_tools.h"
#include "game/tools/tools_table.h"

namespace {

using engine::GameObject;

// The salon's table under its rig, as in the salon.
struct LaidTable {
    engine::HeadlessHarness harness;
    game::ToolsTable* table = nullptr;
    LaidTable() {
        // The active tool is read from a shared instance, so it is reset before anything is built
        // and no choice carries over from another test.
        game::SharedGameState::ResetForTests();
        GameObject* rig = GameObject::Create("CameraHolder");
        rig->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        GameObject* cam = GameObject::Create("Main Camera", rig->transform());
        cam->SetTag("MainCamera");
        // Cancels the rig's height, 0.8 - 0.8 = 0, so the camera starts level with the world
        // origin.
        cam->transform()->SetLocalPosition({0.0f, -0.8f, 10.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the view height: 2 x 2.6 = 5.2 units, the figure the can size check relies on.
        camera->orthographicSize = 2.6f;
        content::AddToolsTable(std::make_shared<engine::Material>("Salon"));
        table = GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>();
        harness.StepSeconds(0.5f);
    }
};

TEST(PaintPageTest, SixBrightCansEachWithItsCapClipsBodyAndOwnTintedTop) {
    LaidTable t;
    auto* page = GameObject::Find("PaintPage")->GetComponent<game::ToolGroupPaintBuckets>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->buckets.size(), std::size_t(content::kPaintCanCount));
    int rainbows = 0;
    std::set<const engine::Material*> tops;
    std::set<std::uint32_t> canColors;
    for (const auto& ref : page->buckets) {
        game::PaintBucket* can = ref.Get();
        SCOPED_TRACE(can->gameObject()->name());
        rainbows += dynamic_cast<game::RainbowPaintBucket*>(can) != nullptr;
        // A failed ASSERT leaves the test, so the lookups below never go through a null part.
        ASSERT_TRUE(can->cap && can->can && can->sprayCanTop);
        auto* clips = can->cap->GetComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
        EXPECT_TRUE(clips->HasClip(game::PaintBucket::kOpenClip));
        EXPECT_TRUE(clips->HasClip(game::PaintBucket::kCloseClip));
        const auto* top = can->sprayCanTop->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(top->material->color, can->canColor);
        // Kept by address, so two cans sharing one material add a single entry and the count below
        // falls short.
        tops.insert(top->material.get());
        const engine::Color32 c(can->canColor);
        // Packs the channels into one number without alpha: 255, 128, 0 becomes 0xFF8000. Cans
        // differing only in alpha would count as alike.
        canColors.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        // A big target inside the view of its page: a fifth of the screen height.
        const auto bounds = can->gameObject()->GetComponent<engine::BoxCollider>()->bounds();
        EXPECT_GE(bounds.size().y, 0.2f * 5.2f);
        // Bright: the root colour is a clear hue, not a grey.
        const float spread = std::max({can->hairColor.r, can->hairColor.g, can->hairColor.b}) -
                             std::min({can->hairColor.r, can->hairColor.g, can->hairColor.b});
        // A colour of 0.9, 0.5, 0.4 spreads 0.5 and passes; any grey spreads 0.
        EXPECT_GT(spread, 0.3f);
    }
    EXPECT_EQ(rainbows, 1);
    EXPECT_EQ(tops.size(), page->buckets.size()) << "each top its own tint";
    EXPECT_EQ(canColors.size(), page->buckets.size()) << "no two cans alike";

    // Coming to the page puts the spray in the hand with the first can open.
    t.table->currentPage = page->groupIndex;
    // Works on the current page, so currentPage has to be set first.
    t.table->SelectToolInActiveGroup();
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kColor);
    EXPECT_TRUE(page->buckets.front()->isActive);
}

TEST(PaintPageTest, TheGrowAndShavePageHandsOutTheTonicShaverAndRazor) {
    LaidTable t;
    auto* page = GameObject::Find("GrowAndShavePage")->GetComponent<game::ToolGroupTools>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->tools.size(), 3u);
    EXPECT_EQ(page->tools[0]->toolId, game::kGrow);
    EXPECT_EQ(page->tools[1]->toolId, game::kShave);
    EXPECT_EQ(page->tools[2]->toolId, game::kRazor);
    for (const char* space : {"GrowTonicSpace", "ShaverSpace", "RazorSpace"})
        EXPECT_NE(GameObject::Find(space), nullptr) << space;

    content::AddSprayColorParticle();
    GameObject* mist = GameObject::Find("SprayColorParticle");
    ASSERT_NE(mist, nullptr);
    auto* system = mist->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // No frame has run since the mist was added, so this sees it just as built.
    EXPECT_FALSE(system->isPlaying()) << "the mist waits for the spray";
}

}  // namespace
