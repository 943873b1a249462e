// The scene's pixel budget: which screens draw smaller, the target following the screen, and on
// real frames the stretched scene landing where the camera maps it with the interface drawn
// after it at the screen's own resolution.
#include "engine/render/scene_resolution.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/world.h"
#include "support/gl_fixture.h"

namespace {

using engine::PixelSize;
using engine::SceneResolution;

TEST(SceneResolutionTest, SmallScreensKeepTheirSizeAndLargeOnesShrinkToTheirShape) {
    constexpr int kCrisp = SceneResolution::kCrispPixelBudget;
    struct Case {
        int width, height, budget;
        PixelSize expected;
    };
    const Case cases[] = {
        {1280, 800, kCrisp, {1280, 800}},   // within the budget: as it is
        {1024, 768, kCrisp, {1024, 768}},   //
        {2340, 1080, 0, {2340, 1080}},      // no cap
        {2340, 1080, kCrisp, {1578, 728}},  // a 19.5:9 phone
        {1080, 2340, kCrisp, {728, 1578}},  // turned
        {2048, 1536, kCrisp, {1238, 928}},  // a 4:3 tablet
        {4000, 10, 100, {200, 1}},          // never below one pixel
    };
    for (const Case& c : cases) {
        const PixelSize got = SceneResolution::SizeFor(c.width, c.height, c.budget);
        EXPECT_EQ(got, c.expected) << c.width << "x" << c.height << " budget " << c.budget
                                   << ": got " << got.width << "x" << got.height;
        if (c.budget > 0 && got.height > 1) {
            EXPECT_LE(got.width * got.height, c.budget);
            // The shape stays the screen's within a pixel: the stretch distorts nothing.
            EXPECT_NEAR(float(got.width) / float(got.height), float(c.width) / float(c.height),
                        float(c.width) / float(c.height) / float(got.height));
        }
    }
}

TEST(SceneResolutionTest, TheTargetIsMadeOncePerScreenSizeAndGoesWithinTheBudget) {
    engine::HeadlessHarness harness;
    // The tests after this one expect the usual screen and no cap, whatever fails here.
    struct Restore {
        ~Restore() {
            engine::Screen::SetSize(1280, 800);
            SceneResolution::SetPixelBudget(0);
        }
    } restore;
    SceneResolution::SetPixelBudget(SceneResolution::kCrispPixelBudget);
    engine::Screen::SetSize(2340, 1080);
    engine::RenderTexture* phone = SceneResolution::Target();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->width(), 1578);
    EXPECT_EQ(phone->height(), 728);
    phone->name = "kept";  // a new target would be named afresh, wherever it lies
    harness.Step(3);
    EXPECT_EQ(SceneResolution::Target()->name, "kept") << "a steady screen keeps its target";

    engine::Screen::SetSize(1080, 2340);  // the phone turned
    engine::RenderTexture* turned = SceneResolution::Target();
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->width(), 728);
    EXPECT_EQ(turned->height(), 1578);

    engine::Screen::SetSize(1280, 800);
    EXPECT_EQ(SceneResolution::Target(), nullptr) << "within the budget: straight to the screen";
    engine::Screen::SetSize(2340, 1080);
    SceneResolution::SetPixelBudget(0);
    EXPECT_EQ(SceneResolution::Target(), nullptr) << "no cap";
}

class SceneResolutionGlTest : public tress_test::GlFixture {
protected:
    void TearDown() override {
        if (lineSystem_) engine::World::Get().RemoveSystem(lineSystem_);
        GlFixture::TearDown();
    }
    int lineSystem_ = 0;
};

TEST_F(SceneResolutionGlTest, TheStretchedSceneLandsWhereTheCameraMapsItUnderASharpInterface) {
    // A quarter of the screen's pixels: the scene draws at half the width and height.
    SceneResolution::SetPixelBudget(kWidth * kHeight / 4);
    engine::Camera* camera = MakeCamera();
    const engine::Color32 red(230, 40, 40, 255), white(255, 255, 255, 255);
    MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, 0.0f, red);
    // The interface: a one-pixel column drawn after the cameras, in the GUI's top-left pixels.
    lineSystem_ = engine::World::Get().AddSystem(engine::FramePhase::GuiEnd, "test column", [] {
        engine::Graphics::DrawScreenRect({20, 20, 1, 60}, nullptr, engine::Color::White());
    });
    harness_->Step(1);
    const engine::RenderTexture* scene = SceneResolution::Target();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->width(), kWidth / 2);
    EXPECT_EQ(scene->height(), kHeight / 2);

    // The quad's corners where the camera puts them on the screen, as touch reads them.
    const engine::Vector3 lo = camera->WorldToScreenPoint({-0.5f, -0.5f, 0.0f});
    const engine::Vector3 hi = camera->WorldToScreenPoint({0.5f, 0.5f, 0.0f});
    ASSERT_NEAR(lo.x, 50.0f, 0.01f);
    ASSERT_NEAR(hi.y, 90.0f, 0.01f);
    const int x0 = int(lo.x), y0 = int(lo.y), x1 = int(hi.x), y1 = int(hi.y);
    const int midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
    const std::vector<engine::Color32> px = Pixels();
    const auto at = [&](int x, int y) { return px[std::size_t(y) * kWidth + std::size_t(x)]; };
    // Inside each edge by two screen pixels (one of the target's, the stretch's blend) it is
    // the quad; outside by two it is the background.
    for (auto [x, y] : {std::pair{x0 + 2, midY}, {x1 - 3, midY}, {midX, y0 + 2}, {midX, y1 - 3}})
        EXPECT_TRUE(tress_test::Near(at(x, y), red)) << x << "," << y << " " << at(x, y);
    for (auto [x, y] : {std::pair{x0 - 2, midY}, {x1 + 1, midY}, {midX, y0 - 2}, {midX, y1 + 1}})
        EXPECT_TRUE(tress_test::Near(at(x, y), engine::Color32(0, 0, 0, 255)))
            << x << "," << y << " " << at(x, y);

    // The column is one screen pixel wide, unblurred: drawn after the stretch, not into it.
    const int row = kHeight - 50;  // bottom-left rows
    EXPECT_EQ(at(20, row), white);
    EXPECT_TRUE(tress_test::Near(at(19, row), engine::Color32(0, 0, 0, 255))) << at(19, row);
    EXPECT_TRUE(tress_test::Near(at(21, row), engine::Color32(0, 0, 0, 255))) << at(21, row);
}

}  // namespace

TEST_F(SceneResolutionGlTest, TheOverdrawCounterStillCountsTheScreensOwnPixels) {
    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    ASSERT_NE(gles, nullptr);
    SceneResolution::SetPixelBudget(kWidth * kHeight / 4);
    MakeCamera();
    MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, 0.0f, engine::Color32(230, 40, 40, 255));
    harness_->Step(2);  // the screen is left as the stretch drew it
    gles->SetOverdrawCounting(true);
    harness_->Step(1);
    gles->SetOverdrawCounting(false);
    const std::vector<engine::Color32> px = Pixels();
    const auto count = [&](int x, int y) { return int(px[std::size_t(y) * kWidth + x].r); };
    EXPECT_EQ(count(80, 60), 1) << "the quad, once";
    EXPECT_EQ(count(10, 10), 0) << "the cleared background";
}
