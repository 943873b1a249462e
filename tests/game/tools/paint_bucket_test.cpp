/*
 * Drives a page of paint cans the way a player does: choosing one opens it, closes the rest and
 * hands its five colours and the colour tool to SharedGameState. MakePage builds the cans and
 * records them in `made`. The tests then go through the page's HighlightBucket, ToolWithCollider
 * and DidSelectGroup, or call SelectColor on a single can, and read the result from the shared
 * state. A frame has to run before hair colours are compared, because the first update changes
 * their alpha. The last test covers a page with no cans.
 */
#include "game/tools/paint_bucket.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/tools/rainbow_paint_bucket.h"
#include "game/tools/tool_group_paint_buckets.h"

namespace {

using engine::Color;
using engine::GameObject;
using game::PaintBucket;
using game::SharedGameState;
using game::ToolGroupPaintBuckets;

class PaintBucketTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness already exists when the shared
    // state is reset. The reset keeps one test's tool and colours out of the next.
    PaintBucketTest() { SharedGameState::ResetForTests(); }

    // A page of cans, each with its cap (carrying the two clips), body, tinted top and collider.
    // Cans are made before the page wakes, as the table builds them.
    ToolGroupPaintBuckets* MakePage(int cans, int rainbowAt = -1) {
        GameObject* page = GameObject::Create("PaintPage");
        page->SetActive(false);
        for (int i = 0; i < cans; ++i) {
            GameObject* can = GameObject::Create("Can" + std::to_string(i), page->transform());
            // The can objects are not moved apart. Only this first vector differs, by 1 along x
            // per can, which lets the ray at x = 1 pick out can 1.
            can->AddComponent<engine::BoxCollider>(engine::Vector3(float(i), 0.0f, 0.0f),
                                                   engine::Vector3(0.5f));
            GameObject* cap = GameObject::Create(PaintBucket::kCapName, can->transform());
            auto* clips = cap->AddComponent<engine::Animation>();
            for (const char* name : {PaintBucket::kOpenClip, PaintBucket::kCloseClip}) {
                auto clip = std::make_shared<engine::AnimationClip>(name);
                // Both clips last 0.2 s, so a wait of 0.3 s outlasts them.
                clip->Position("", {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.1f, 0}}});
                clips->AddClip(clip);
            }
            GameObject::Create(PaintBucket::kCanName, can->transform());
            GameObject* top = GameObject::Create("Top", can->transform());
            // The tops share one material, so a can that tinted it in place would recolour its
            // neighbours and fail the White check.
            top->AddComponent<engine::MeshRenderer>()->material = sharedMaterial;
            PaintBucket* bucket = i == rainbowAt ? can->AddComponent<game::RainbowPaintBucket>()
                                                 : can->AddComponent<PaintBucket>();
            // With 3 cans v is 0.25, 0.5 and 0.75, so colours taken from the wrong can do not
            // compare equal.
            const float v = float(i + 1) / float(cans + 1);
            bucket->hairColor = {v, 0.1f, 0.2f, 0.0f};  // alpha 0: made opaque on first update
            bucket->centerColor1 = {0.2f, v, 0.1f, 0.5f};
            bucket->centerColor2 = {0.1f, 0.2f, v, 1.0f};
            bucket->tipColor = {v, v, 0.1f, 1.0f};
            bucket->canColor = {v, 0.5f, 0.5f, 1.0f};
            bucket->sprayCanTop = top;
            made.push_back(bucket);
        }
        page->SetActive(true);
        return page->AddComponent<ToolGroupPaintBuckets>();
    }
    // MakePage does not set bucket->cap, so this works only once the bucket has filled it in.
    static bool CapPlays(PaintBucket* bucket, const char* clip) {
        return bucket->cap->GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    // Adds the flags as 0 or 1. A count of 1 together with an open chosen can proves that the
    // others closed.
    int OpenCans() const {
        int n = 0;
        for (PaintBucket* b : made)
            n += b->isActive;
        return n;
    }

    engine::HeadlessHarness harness;
    std::shared_ptr<engine::Material> sharedMaterial = std::make_shared<engine::Material>("Cans");
    // In creation order, so made[i] is can i. MakePage appends without clearing, so a second call
    // in one test would break that match.
    std::vector<PaintBucket*> made;
};

TEST_F(PaintBucketTest, ChoosingACanOpensItClosesTheOthersAndHandsOverItsColours) {
    ToolGroupPaintBuckets* page = MakePage(3);
    ASSERT_EQ(page->buckets.size(), 3u);
    EXPECT_EQ(page->selectedBucket.Get(), made[0]) << "the first can until one is chosen";
    harness.Step(1);
    for (PaintBucket* bucket : made)
        ASSERT_EQ(bucket->sprayCanTop->GetComponent<engine::MeshRenderer>()->material->color,
                  bucket->canColor)
            << "each top shows its own colour";
    EXPECT_EQ(sharedMaterial->color, Color::White()) << "the shared material is left alone";

    SharedGameState& state = SharedGameState::Instance();
    // The repeated 2 is the case where wasOpen is true and the open clip must not play. The final
    // 0 closes can 2, whose close clip is checked after the loop.
    for (int pick : {1, 2, 2, 0}) {
        SCOPED_TRACE(pick);
        harness.StepSeconds(0.3f);  // the last cap clips are over
        PaintBucket* chosen = made[std::size_t(pick)];
        const bool wasOpen = chosen->isActive;
        // Leaves the colour tool first, so finding kColor below is the work of this
        // HighlightBucket call.
        state.setActiveTool(game::kComb);
        page->HighlightBucket(chosen);
        EXPECT_EQ(OpenCans(), 1);
        EXPECT_TRUE(chosen->isActive);
        EXPECT_EQ(CapPlays(chosen, PaintBucket::kOpenClip), !wasOpen)
            << "an open cap is not opened again";
        EXPECT_EQ(state.activeTool(), game::kColor);
        EXPECT_EQ(state.activeColor, chosen->hairColor);
        EXPECT_EQ(state.activeColor.a, 1.0f);
        EXPECT_EQ(state.activeCenterColor1, chosen->centerColor1);
        EXPECT_EQ(state.activeCenterColor2, chosen->centerColor2);
        EXPECT_EQ(state.activeTipColor, chosen->tipColor);
        EXPECT_EQ(state.activeCanColor, chosen->canColor);
        EXPECT_EQ(page->currentToolHolder(), chosen->gameObject());
    }
    EXPECT_TRUE(CapPlays(made[2], PaintBucket::kCloseClip)) << "the last one closed";

    // A tap reaches the page as a ray hit on a can's collider; coming back re-chooses it.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({1.0f, 0.0f, 5.0f}, {0, 0, -1}), hit));
    // The loop ended on can 0. Finding can 1 open after DidSelectGroup therefore shows that this
    // lookup also changed the selection.
    EXPECT_EQ(page->ToolWithCollider(hit), made[1]->gameObject());
    state.setActiveTool(game::kCut);
    page->DidSelectGroup();
    EXPECT_EQ(state.activeTool(), game::kColor);
    EXPECT_TRUE(made[1]->isActive);
    EXPECT_EQ(OpenCans(), 1);
}

TEST_F(PaintBucketTest, TheRainbowCanTurnsItsGradientEachTimeAndComesBackAfterFour) {
    MakePage(2, 1);
    harness.Step(1);
    PaintBucket* rainbow = made[1];
    // Taken after the first update, root to tip. Choice 1 must give start[1] at the root and
    // start[0] at the tip; choice 4 gives start[0] and start[3] again.
    const Color start[4] = {rainbow->hairColor, rainbow->centerColor1, rainbow->centerColor2,
                            rainbow->tipColor};
    const Color can = rainbow->canColor;
    SharedGameState& state = SharedGameState::Instance();
    for (int choice = 1; choice <= 4; ++choice) {
        SCOPED_TRACE(choice);
        rainbow->SelectColor();
        EXPECT_EQ(state.activeColor, start[choice % 4]) << "one step towards the root";
        EXPECT_EQ(state.activeTipColor, start[(choice + 3) % 4]);
        EXPECT_EQ(state.activeCanColor, can);
    }
    EXPECT_EQ(rainbow->hairColor, start[0]);
    EXPECT_EQ(rainbow->tipColor, start[3]);
}

TEST_F(PaintBucketTest, APageWithoutCansPutsTheToolDown) {
    ToolGroupPaintBuckets* page = MakePage(0);
    SharedGameState::Instance().setActiveTool(game::kComb);
    page->DidSelectGroup();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), game::kNoTool);
    EXPECT_EQ(page->currentToolHolder(), nullptr);
    EXPECT_EQ(page->ToolWithCollider(engine::RaycastHit{}), nullptr);
    // No check follows: the call only has to return when given null.
    page->HighlightBucket(nullptr);
}

}  // namespace
