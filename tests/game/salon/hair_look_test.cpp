// The look of a lock, read back from real frames (GLES offscreen): where its highlight sits as it
// swings, how far apart its fibre lines are on screen, and how its tip closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content/hair/hair_material.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/mesh_merger.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr Color32 kHair{150, 90, 60, 255};
const Color32 kBackground{20, 20, 30, 255};

struct StrandSpec {
    float x;           // root at (x, 0.6)
    float angle;       // degrees from hanging straight down, counter-clockwise
    float width;       // ribbon half-width
    bool cut = false;  // its end was cut by the scissors
};

class HairLookTest : public tress_test::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        game::SharedGameState::ResetForTests();
        game::CustomLineRenderer::mat.reset();
        content::HairMaterial::Register();
        MakeCamera(engine::Color(kBackground))->orthographicSize = 0.8f;
    }
    void TearDown() override {
        game::CustomLineRenderer::mat.reset();
        GlFixture::TearDown();
        engine::Resources::Clear();
    }
    // Straight strands of one flat colour, merged the way the holder merges them, then drawn.
    void Draw(std::initializer_list<StrandSpec> specs) {
        auto material = engine::Resources::Load<engine::Material>(content::HairMaterial::kPath);
        auto* head = engine::GameObject::Create("HairHolder");
        for (const StrandSpec& spec : specs) {
            auto* go = engine::GameObject::Create("strand", head->transform());
            go->transform()->SetLocalPosition(Vector3(spec.x, 0.6f, 0));
            go->transform()->SetLocalEulerAngles(Vector3(0, 0, 180.0f + spec.angle));
            go->AddComponent<engine::MeshFilter>();
            go->AddComponent<engine::MeshRenderer>()->material = material;
            auto* h = go->AddComponent<game::Hair>();
            h->InstallInTarget(go, 1.2f, spec.width, kHair, kHair, kHair, kHair, kHair, 0, false,
                               false);
            h->customLineRenderer->cutEnd = spec.cut;
            hairs.push_back(h);
        }
        engine::SkinnedMeshRenderer* skinned = head->AddComponent<game::MeshMerger>()->create();
        for (std::size_t j = 0; j < hairs.size(); ++j) {
            hairs[j]->customLineRenderer->UseSharedMesh(skinned->sharedMesh, int(j) * 36);
            hairs[j]->InitialCalculations();
        }
        skinned->sharedMesh->MarkChanged();
        harness_->Step();
        pixels = Pixels();
        if (const char* dir = std::getenv("TRESS_SCREENSHOT_DIR"))
            engine::Graphics::SaveScreenPng(
                std::string(dir) + "/hair_look_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }
    // The screen point on strand h at share `along` of its drawn points (0 root .. 1 tip),
    // `across` ribbon half-widths to the side.
    engine::Vector2 ScreenAt(const game::Hair* h, float along, float across = 0.0f) const {
        const auto& line = *h->customLineRenderer;
        const float at = along * float(line.vertexCount - 1);
        const int k = std::min(int(at), line.vertexCount - 2);
        const float t = at - float(k);
        const Vector3 p = line.m_Points[std::size_t(k)].position * (1.0f - t) +
                          line.m_Points[std::size_t(k + 1)].position * t;
        const Vector3 world =
            h->transform()->TransformPoint(p + Vector3(across * line.width, 0, 0));
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Color32 At(engine::Vector2 p) const {
        const int x = int(p.x), y = int(p.y);
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return kBackground;
        return pixels[std::size_t(y * kWidth + x)];
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }
    // How many of 41 points across strand h, at share `along` of it, show hair.
    int WidthAt(const game::Hair* h, float along) const {
        int covered = 0;
        for (int i = -20; i <= 20; ++i)
            covered += IsHair(At(ScreenAt(h, along, float(i) / 20.0f))) ? 1 : 0;
        return covered;
    }
    bool IsHair(Color32 c) const { return !tress_test::Near(c, kBackground, 12); }

    std::vector<game::Hair*> hairs;
    std::vector<Color32> pixels;
};

// The highlight belongs to one light for the whole head: as a lock swings its band slides along
// it, and two locks hanging the same way shine at the same place.
TEST_F(HairLookTest, TheHighlightSlidesAlongALockAsItSwings) {
    Draw({{-0.8f, 0.0f, 0.12f}, {-0.3f, 0.0f, 0.12f}, {0.3f, 50.0f, 0.12f}});
    auto brightest = [&](const game::Hair* h) {
        float best = 0.0f;
        int bestValue = -1;
        for (int i = 8; i <= 80; ++i) {
            const float along = float(i) / 100.0f;
            const int v = Brightness(At(ScreenAt(h, along)));
            if (v > bestValue) bestValue = v, best = along;
        }
        EXPECT_GT(bestValue, Brightness(kHair) + 25) << "a highlight shows";
        return best;
    };
    const float hanging = brightest(hairs[0]);
    EXPECT_NEAR(brightest(hairs[1]), hanging, 0.03f);
    EXPECT_GT(std::abs(brightest(hairs[2]) - hanging), 0.08f);
}

// Fibre lines stay a few pixels apart on screen whatever the lock's width: a lock three times
// as wide shows about three times as many.
TEST_F(HairLookTest, FibreLinesKeepTheirSpacingOnScreenAtAnyWidth) {
    Draw({{-0.6f, 0.0f, 0.15f}, {0.4f, 0.0f, 0.45f}});
    struct Lines {
        int count = 0;
        float pixels = 0;  // the lock's width on screen
    };
    auto lines = [&](const game::Hair* h) {
        // Across the lock a little above its middle, away from the highlight: count the dark
        // lines between its edges.
        const engine::Vector2 from = ScreenAt(h, 0.45f, -1.0f), to = ScreenAt(h, 0.45f, 1.0f);
        const int y = int(from.y);
        std::vector<int> row;
        for (int x = int(std::min(from.x, to.x)); x <= int(std::max(from.x, to.x)); ++x)
            if (IsHair(At({float(x), float(y)})))
                row.push_back(Brightness(At({float(x), float(y)})));
        Lines found;
        found.pixels = float(row.size());
        for (std::size_t i = 2; i + 2 < row.size(); ++i)
            if (row[i] < row[i - 1] && row[i] <= row[i + 1] &&
                row[i] + 6 < std::max(row[i - 2], row[i + 2]))
                ++found.count;
        return found;
    };
    const Lines narrow = lines(hairs[0]), wide = lines(hairs[1]);
    ASSERT_GE(narrow.count, 2) << "fibre lines show across the lock";
    EXPECT_GE(wide.count, 2 * narrow.count);
    const float narrowSpacing = narrow.pixels / float(narrow.count);
    const float wideSpacing = wide.pixels / float(wide.count);
    EXPECT_GT(narrowSpacing, 2.5f);
    EXPECT_LT(narrowSpacing, 8.0f);
    EXPECT_GT(wideSpacing / narrowSpacing, 0.6f);
    EXPECT_LT(wideSpacing / narrowSpacing, 1.6f);
}

// A lock closes to a soft point: near its tip it is much narrower than along its middle, and
// it ends before the ribbon does. A lock whose end was cut stays wide up to its end (blunt, not
// pointed) but still fades out before the ribbon's last rung (soft, never the mesh's square
// edge), and its corners round off.
TEST_F(HairLookTest, ALockTapersToItsTipAndACutEndIsBluntButSoft) {
    Draw({{-0.5f, 0.0f, 0.15f}, {0.5f, 0.0f, 0.15f, true}});
    const game::Hair* natural = hairs[0];
    const game::Hair* cut = hairs[1];
    const int middle = WidthAt(natural, 0.4f);
    EXPECT_GT(middle, 25);
    EXPECT_LT(WidthAt(natural, 0.96f), middle / 3);
    EXPECT_EQ(WidthAt(natural, 1.0f), 0);

    EXPECT_NEAR(WidthAt(cut, 0.4f), middle, 2);
    EXPECT_GT(WidthAt(cut, 0.96f), middle * 2 / 3) << "a cut end is blunt";
    // The last pixel or so before the ribbon's end (0.985 is a pixel and a half short of it
    // here) is mostly faded out: a square end would still show most of its width there.
    EXPECT_LT(WidthAt(cut, 0.985f), middle / 2) << "a cut end is soft";
}

}  // namespace
