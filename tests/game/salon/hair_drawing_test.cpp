// Strands drawn for real (GLES offscreen), merged into one skinned mesh with the hair material.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/hair/hair_material.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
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

// Draws strands offscreen and reads pixels back. Each test calls MakeHead once: slices are
// numbered by position in hairs, which is never emptied, so a second head would start at the wrong
// slice.
class HairDrawingTest : public tress_test::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base set-up does not end this function, and what follows must not run
        // without a drawing context.
        if (IsSkipped()) return;
        game::SharedGameState::ResetForTests();
        // This material is static and would otherwise carry over from the previous test.
        game::CustomLineRenderer::mat.reset();
        content::HairMaterial::Register();
        MakeCamera(engine::Color(0.24f, 0.17f, 0.24f, 1));
    }
    void TearDown() override {
        // The static reference is dropped while the base fixture is still up, before its graphics
        // go away.
        game::CustomLineRenderer::mat.reset();
        GlFixture::TearDown();
        engine::Resources::Clear();
    }
    // A fan of strands hanging from a head at (0, 0.6), merged the way the holder does it.
    engine::SkinnedMeshRenderer* MakeHead(int count, float curl, float frizz) {
        auto material = engine::Resources::Load<engine::Material>(content::HairMaterial::kPath);
        head = engine::GameObject::Create("HairHolder");
        for (int j = 0; j < count; ++j) {
            auto* go = engine::GameObject::Create("strand", head->transform());
            // Spreads the strands evenly from -60 to 60 degrees about straight down; with seven
            // they are 20 apart and the fourth hangs vertically. The count must be at least 2, as
            // one strand would divide zero by zero.
            const float angle = -60.0f + 120.0f * float(j) / float(count - 1);
            go->transform()->SetLocalPosition(Vector3(0, 0.6f, 0));
            go->transform()->SetLocalEulerAngles(Vector3(0, 0, 180.0f + angle));
            go->AddComponent<engine::MeshFilter>();
            go->AddComponent<engine::MeshRenderer>()->material = material;
            auto* h = go->AddComponent<game::Hair>();
            h->InstallInTarget(go, 1.3f, 0.09f, Color32(138, 75, 42), Color32(232, 193, 112),
                               Color32(150, 85, 50), Color32(200, 150, 90), Color32(253, 227, 207),
                               20, false, false);
            h->curlFactor = curl;
            h->frizzFactor = frizz;
            hairs.push_back(h);
        }
        auto* merger = head->AddComponent<game::MeshMerger>();
        engine::SkinnedMeshRenderer* skinned = merger->create();
        // Each strand moves to its slice of the merged mesh before InitialCalculations, so that
        // its geometry is written there. This relies on the merger taking the strands in the order
        // they were created.
        for (std::size_t j = 0; j < hairs.size(); ++j) {
            hairs[j]->customLineRenderer->UseSharedMesh(skinned->sharedMesh, int(j) * 36);
            hairs[j]->InitialCalculations();
        }
        skinned->sharedMesh->MarkChanged();
        return skinned;
    }
    void SaveIfAsked(const char* suffix) {
        // Without this variable nothing is written, so ordinary runs leave no files behind.
        if (const char* dir = std::getenv("TRESS_SCREENSHOT_DIR"))
            engine::Graphics::SaveScreenPng(std::string(dir) + "/hair_" + suffix + ".png");
    }
    engine::GameObject* head = nullptr;
    std::vector<game::Hair*> hairs;
};

TEST_F(HairDrawingTest, AHeadOfStrandsIsOneDrawTintedByTheirColours) {
    MakeHead(7, 0.0f, 0.0f);
    harness_->Step();
    auto& backend = engine::Graphics::backend();
    // The counters are cleared after a first frame, so the count covers exactly one later frame.
    backend.ResetCounters();
    harness_->Step();
    SaveIfAsked("straight");
    EXPECT_EQ(backend.drawCalls, 1);
    // The middle strand hangs straight down from (0, 0.6); half way down it shows its
    // gradient (chestnut to blond), shaded light in the middle of the strand.
    const Color32 mid = Pixel(80, 60 + int(0.6f * 60) - int(0.5f * 60));
    // The sample is pixel (80, 66): at 60 pixels to a unit, 60 + 36 - 30 is half a unit below the
    // root.
    EXPECT_GT(mid.r, mid.g);
    EXPECT_GT(mid.g, mid.b);
    EXPECT_GT(mid.r, 110);
    // Beside the fan only the background.
    EXPECT_TRUE(tress_test::Near(Pixel(5, 5), Color32(61, 43, 61, 255), 4)) << Pixel(5, 5);
}

TEST_F(HairDrawingTest, HiddenStrandsAndCurlsLeaveGapsOfBackground) {
    MakeHead(5, 1.0f, 0.0f);
    harness_->Step();
    SaveIfAsked("curled");
    int background = 0, hair = 0;
    // Row 75 lies 0.35 below the roots and crosses the fan, so its 80 pixels should show both hair
    // and gaps.
    for (int x = 40; x < 120; ++x) {
        const Color32 c = Pixel(x, 75);
        (tress_test::Near(c, Color32(61, 43, 61, 255), 4) ? background : hair)++;
    }
    EXPECT_GT(hair, 5);
    EXPECT_GT(background, 5);
    for (game::Hair* h : hairs) {
        // The flag has to be set first, because SetShavedFrame chooses the texture coordinates
        // when it is called.
        h->customLineRenderer->isInvisible = true;
        h->customLineRenderer->SetShavedFrame(0);
    }
    // All strands share one mesh, so marking it through the first strand covers the other four.
    hairs[0]->customLineRenderer->m_Mesh->MarkChanged();
    harness_->Step();
    for (int x = 0; x < 160; x += 4)
        for (int y = 0; y < 120; y += 4)
            ASSERT_TRUE(tress_test::Near(Pixel(x, y), Color32(61, 43, 61, 255), 4))
                << x << "," << y << " " << Pixel(x, y);
}

}  // namespace
