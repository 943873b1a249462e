// Real GLES frames: covers and the cached background save work without changing the picture,
// and the cached background never shows a stale room.
#include <gtest/gtest.h>

#include "engine/render/background_cache.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_resolution.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::GlFixture;

class FrameSavingsTest : public GlFixture {
protected:
    // A wall of two colours behind, a table along the bottom third in front (a cover), a
    // half-transparent pane over the middle.
    void BuildRoom() {
        camera_ = MakeCamera(engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
        wall_ = MakeQuad(-2.0f, -1.0f, 0.0f, 1.0f, -3.0f, Color32(250, 200, 180, 255));
        wallRight_ = MakeQuad(0.0f, -1.0f, 2.0f, 1.0f, -3.0f, Color32(180, 220, 250, 255));
        table_ = MakeQuad(-2.0f, -1.0f, 2.0f, -0.3f, 0.5f, Color32(240, 240, 240, 255));
        table_->cover = engine::Rect(-2.0f, -1.0f, 4.0f, 0.7f);
        auto glass = std::make_shared<engine::Material>();
        glass->blendMode = engine::BlendMode::Alpha;
        MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, 1.0f, Color32(255, 255, 255, 120), glass);
    }
    // Marks both walls as background and caches them: each of the next four frames (drawn
    // directly, cached, then shown) must equal `direct`.
    void CacheTheWallsAndExpectEveryFrameAs(const std::vector<Color32>& direct) {
        wall_->background = wallRight_->background = true;
        camera_->cacheBackground = true;
        for (int frame = 0; frame < 4; ++frame) {
            harness_->Step();
            ASSERT_EQ(Pixels(), direct) << "frame " << frame;
        }
    }
    double Fragments() {
        auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
        gles->SetOverdrawCounting(engine::Gles3Backend::Overdraw::Fragments);
        harness_->Step();
        gles->SetOverdrawCounting(engine::Gles3Backend::Overdraw::Off);
        double n = 0;
        for (const Color32& p : Pixels())
            n += p.r;
        return n;
    }
    engine::Camera* camera_ = nullptr;
    engine::MeshRenderer *wall_ = nullptr, *wallRight_ = nullptr, *table_ = nullptr;
};

TEST_F(FrameSavingsTest, DrawsBehindACoverSkipItsPixelsAndThePictureStaysTheSame) {
    BuildRoom();
    engine::RenderPipeline::SetCoverClipping(false);
    harness_->Step();
    const auto unclipped = Pixels();
    const double allFragments = Fragments();
    engine::RenderPipeline::SetCoverClipping(true);
    harness_->Step();
    EXPECT_EQ(Pixels(), unclipped);
    // The walls behind the table's 0.7 of the 2 units of height: about a third less.
    EXPECT_LT(Fragments(), 0.8 * allFragments);
}

TEST_F(FrameSavingsTest, TheCachedBackgroundLooksTheSameAndFollowsEveryChange) {
    BuildRoom();
    harness_->Step(3);
    const auto direct = Pixels();
    CacheTheWallsAndExpectEveryFrameAs(direct);
    if (HasFatalFailure()) return;
    // A wall moved, recoloured or switched off shows at once, not a frame later.
    wallRight_->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    harness_->Step();
    const Color32 clear(camera_->backgroundColor);
    EXPECT_TRUE(tress_test::Near(Pixel(120, 45), clear, 1)) << "moved: " << Pixel(120, 45);
    wallRight_->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    harness_->Step(3);
    wallRight_->material = std::make_shared<engine::Material>();
    wallRight_->material->color = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    harness_->Step();
    EXPECT_EQ(Pixel(120, 100), Color32(0, 220, 0, 255)) << "recoloured";
    harness_->Step(3);
    wall_->SetEnabled(false);
    harness_->Step();
    EXPECT_TRUE(tress_test::Near(Pixel(40, 100), clear, 1)) << "switched off: " << Pixel(40, 100);
}

TEST_F(FrameSavingsTest, TheCacheGivesBackItsDepthBufferAndDrawsTheRoomRightAgain) {
    BuildRoom();
    // A mirror hung on the walls: drawn before them (near first), so only the depth test keeps
    // the walls from painting over it, in the cache as on the screen.
    auto* mirror = MakeQuad(-1.0f, -0.2f, 1.0f, 0.8f, -2.5f, Color32(120, 250, 160, 255));
    mirror->background = true;
    harness_->Step(3);
    const auto direct = Pixels();
    CacheTheWallsAndExpectEveryFrameAs(direct);
    if (HasFatalFailure()) return;
    ASSERT_NE(camera_->backgroundCache, nullptr);
    const engine::RenderTexture& cached = camera_->backgroundCache->target();
    // Only the picture is kept: no framebuffer, so no depth buffer, between fills.
    EXPECT_EQ(cached.target.id, 0u);
    // The mirror moved for good: the room is drawn into the cache again, with a depth buffer
    // made for it, and shows as the direct draw does.
    mirror->transform()->SetLocalPosition({0.3f, 0.1f, 0.0f});
    camera_->cacheBackground = false;
    harness_->Step();
    const auto moved = Pixels();
    ASSERT_NE(moved, direct);
    camera_->cacheBackground = true;
    for (int frame = 0; frame < 4; ++frame) {
        harness_->Step();
        ASSERT_EQ(Pixels(), moved) << "frame " << frame << " after the mirror moved";
    }
    EXPECT_EQ(cached.target.id, 0u);
}

TEST_F(FrameSavingsTest, AScaledSceneCachesItsBackgroundAtItsOwnSize) {
    // A quarter of the pixels: the scene is drawn at half the width and height and stretched.
    struct NoCapAfter {
        ~NoCapAfter() { engine::SceneResolution::SetPixelBudget(0); }
    } noCapAfter;
    engine::SceneResolution::SetPixelBudget(kWidth * kHeight / 4);
    BuildRoom();
    harness_->Step(3);
    const auto direct = Pixels();
    CacheTheWallsAndExpectEveryFrameAs(direct);
    if (HasFatalFailure()) return;
    ASSERT_NE(camera_->backgroundCache, nullptr) << "the scaled scene keeps a cached room";
    EXPECT_EQ(camera_->backgroundCache->target().width(), kWidth / 2);
}

TEST_F(FrameSavingsTest, SomethingBehindTheBackgroundKeepsItFromTheCache) {
    BuildRoom();
    // A card behind the left wall: hidden there, which a cached wall copied first and the card
    // drawn over it would get wrong.
    MakeQuad(-1.5f, 0.0f, -0.5f, 0.8f, -4.0f, Color32(255, 0, 0, 255));
    harness_->Step(2);
    const auto direct = Pixels();
    wall_->background = wallRight_->background = true;
    camera_->cacheBackground = true;
    harness_->Step(4);
    EXPECT_EQ(Pixels(), direct);
}

TEST_F(FrameSavingsTest, ACoverThatGoesLeavesNoTraceOverTheCachedRoom) {
    // The frame showing the cached room does not clear the colour first: the copy has to reach
    // every pixel the covers of this frame leave, and a cover gone since the last frame leaves
    // its pixels to the copy.
    BuildRoom();
    table_->SetEnabled(false);
    harness_->Step(2);
    const auto withoutTable = Pixels();
    table_->SetEnabled(true);
    harness_->Step(2);
    const auto withTable = Pixels();
    CacheTheWallsAndExpectEveryFrameAs(withTable);
    if (HasFatalFailure()) return;
    table_->SetEnabled(false);
    harness_->Step();
    EXPECT_EQ(Pixels(), withoutTable) << "gone";
    table_->SetEnabled(true);
    table_->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    harness_->Step();
    // Lowered by a quarter of the height: the band it left shows the walls again.
    EXPECT_EQ(Pixel(40, 40), withoutTable[std::size_t(40) * kWidth + 40]) << "lowered";
}

}  // namespace
