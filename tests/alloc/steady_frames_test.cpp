// Steady frames touch no heap: the idle salon with its customer in the chair, and a whole
// scissor stroke across the customer's hair (every cut, falling piece and snip puff, until the
// pieces have landed and the puffs ended), and a child's comb stroke through the touch routing
// with the comb riding in the hand, once the salon has run each of them once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "alloc/allocation_hook.h"
#include "content/scenes/salon_scene.h"
#include "content/sounds/register_sounds.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/scene_resolution.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_implementation.h"
#include "game/tools/tool_in_hand.h"

namespace {

using engine::Vector3;

class SteadyFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterSounds();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        // The customer walks in and sits down, then idles for a minute: every idle animation
        // and voice has run once (the first run of each may bind and load what it uses).
        harness.Step(3600);
        auto holders = engine::FindObjectsOfType<game::CharacterHolder>();
        ASSERT_EQ(holders.size(), 1u);
        holder = holders[0];
        ASSERT_FALSE(holder->hairs.empty());
        middles.reserve(holder->hairs.size());
        lengths.reserve(holder->hairs.size());
    }

    // Where the middle of each strand is drawn, in the world.
    void FindStrandMiddles() {
        middles.clear();
        for (auto& ref : holder->hairs) {
            const game::Hair* h = ref.Get();
            const auto& points = h->customLineRenderer->m_Points;
            if (h->isBeard || points.empty()) continue;
            middles.push_back(h->transform()->TransformPoint(points[points.size() / 2].position));
        }
    }

    // A left-to-right stroke through the middle of the hair over `frames` frames, then the
    // frames it takes for its pieces to land and its puffs to end. Returns the strands cut.
    int Stroke(int frames) {
        FindStrandMiddles();
        Vector3 left = middles.front(), right = middles.front();
        float y = 0.0f;
        for (const Vector3& m : middles) {
            left.x = std::min(left.x, m.x);
            right.x = std::max(right.x, m.x);
            y += m.y / float(middles.size());
        }
        left = {left.x - 0.5f, y, left.z};
        right = {right.x + 0.5f, y, left.z};
        lengths.clear();
        for (auto& ref : holder->hairs)
            lengths.push_back(ref.Get()->length);
        game::ToolImplementation* scissors = holder->toolImplementation(game::kCut);
        Vector3 previous = left;
        for (int f = 0; f <= frames; ++f) {
            const Vector3 at = left + (right - left) * (float(f) / float(frames));
            scissors->Action(at, previous, 1.0f / 60.0f);
            previous = at;
            harness.Step(1);
        }
        scissors->SetActive(false);
        harness.Step(120);
        int cut = 0;
        for (std::size_t i = 0; i < holder->hairs.size(); ++i)
            cut += holder->hairs[i].Get()->length < lengths[i];
        return cut;
    }

    // A finger stroke across the hair as a child makes it, through the touch routing, then the
    // frames it takes the tool to fly home. True when the tool rode in the hand.
    bool FingerStroke(int frames) {
        FindStrandMiddles();
        const Vector3 head = holder->headCollider->transform()->position();
        const auto screen = [](Vector3 w) {
            const Vector3 s = engine::Camera::main()->WorldToScreenPoint(w);
            return engine::Vector2(s.x, s.y);
        };
        const engine::Vector2 a = screen(head + Vector3(-0.8f, 0.4f, 0.0f)),
                              b = screen(head + Vector3(0.8f, 0.4f, 0.0f));
        if (!hand) hand = engine::FindObjectsOfType<game::ToolInHand>().front();
        engine::Input::QueueFingerDown(0, a);
        harness.Step(1);
        bool carried = false;
        for (int f = 1; f <= frames; ++f) {
            engine::Input::QueueFingerMove(0, a + (b - a) * (float(f) / float(frames)));
            harness.Step(1);
            carried = carried || hand->isInHand();
        }
        engine::Input::QueueFingerUp(0, b);
        harness.Step(60);
        return carried && !hand->isShown();
    }

    game::ToolInHand* hand = nullptr;
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = nullptr;
    std::vector<Vector3> middles;  // the test's own scratch, sized before counting
    std::vector<float> lengths;
};

TEST_F(SteadyFramesTest, AnIdleSalonFrameAllocatesNothing) {
    tress_test::CountAllocations allocations;
    harness.Step(600);
    EXPECT_EQ(allocations.count(), 0u)
        << "over 600 idle frames (TRESS_ALLOC_BACKTRACE=1 shows where they come from)";
}

TEST_F(SteadyFramesTest, AnIdleFrameOnALargeScreenWithTheSceneCappedAllocatesNothing) {
    engine::Screen::SetSize(2340, 1080);
    engine::SceneResolution::SetPixelBudget(engine::SceneResolution::kCrispPixelBudget);
    harness.Step(2);  // the target is made for the new size
    std::uint64_t allocated = 0;
    {
        tress_test::CountAllocations allocations;
        harness.Step(300);
        allocated = allocations.count();
    }
    const bool capped = engine::SceneResolution::Target() != nullptr;
    engine::Screen::SetSize(1280, 800);
    EXPECT_TRUE(capped) << "the frames drew through the smaller target";
    EXPECT_EQ(allocated, 0u) << "over 300 frames (TRESS_ALLOC_BACKTRACE=1 shows where)";
}

TEST_F(SteadyFramesTest, AScissorStrokeAcrossTheHairAllocatesNothing) {
    ASSERT_GT(Stroke(20), 0) << "the first stroke, which may build what strokes use";
    std::uint64_t allocated = 0;
    int cut = 0;
    {
        tress_test::CountAllocations allocations;
        cut = Stroke(20);
        allocated = allocations.count();
    }
    EXPECT_GT(cut, 3) << "the stroke went through the hair";
    EXPECT_EQ(allocated, 0u) << "over a stroke cutting " << cut
                             << " strands (TRESS_ALLOC_BACKTRACE=1 shows where they come from)";
}

TEST_F(SteadyFramesTest, ACombStrokeWithTheCombInTheHandAllocatesNothing) {
    // The first strokes may find what strokes use, and load each of the comb's rustles.
    for (int warmUp = 0; warmUp < 6; ++warmUp)
        ASSERT_TRUE(FingerStroke(30)) << "stroke " << warmUp;
    std::uint64_t allocated = 0;
    bool carried = false;
    {
        tress_test::CountAllocations allocations;
        carried = FingerStroke(30);
        allocated = allocations.count();
    }
    EXPECT_TRUE(carried) << "the comb rode in the hand and went home";
    EXPECT_EQ(allocated, 0u) << "over a finger stroke (TRESS_ALLOC_BACKTRACE=1 shows where)";
}

}  // namespace
