// The fades on real GLES frames: the cover's colour and opacity as the screen shows them.
#include <gtest/gtest.h>

#include "content/scenes/loader_scene.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/common/fullscreen_overlay.h"
#include "game/common/fullscreen_quad.h"
#include "game/scenes/auto_fade.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::Near;

class FadeDrawingTest : public tress_test::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip inside the base SetUp returns only from that function, so this one has to look
        // for itself before it touches any drawing resources.
        if (IsSkipped()) return;
        content::RegisterLoaderScene();
        // The quad keeps its material between uses, so it is reset here too, and each test looks
        // the material up in its own context.
        game::FullscreenQuad::ResetForTests();
    }
    void TearDown() override {
        game::FullscreenQuad::ResetForTests();  // its material goes with this context
        GlFixture::TearDown();
    }
};

TEST_F(FadeDrawingTest, TheCoverRisesInItsColourAndClearsAgain) {
    MakeCamera(engine::Color(0, 0, 0, 1));
    // The blue quad lies under pixel 120,60 but not under 40,60, so the two samples show the cover
    // over blue and over the black background.
    MakeQuad(0, -1, 2, 1, 0, Color32(0, 0, 255, 255));
    // 0.2 s out: after 6 of 12 frames the red cover is half on, over black and over blue.
    game::AutoFade::StartFade(0.2f, 0.2f, engine::Color(1, 0, 0, 1));
    harness_->Step(6);
    // Half of red's 255 is about 128. Over black that gives 128,0,0, and over blue half of the
    // blue stays as well: 128,0,128.
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(128, 0, 0, 255), 3)) << Pixel(40, 60);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(128, 0, 128, 255), 3)) << Pixel(120, 60);
    harness_->Step(6);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(255, 0, 0, 255), 2)) << Pixel(120, 60);
    // The fade back takes another 0.2 s, or 12 frames; the extra frame lets the fade finish and
    // report itself done.
    harness_->Step(13);
    EXPECT_FALSE(game::AutoFade::Fading());
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(0, 0, 255, 255), 2)) << Pixel(120, 60);
}

TEST_F(FadeDrawingTest, TheOverlayCoversTheScreenInItsColour) {
    MakeCamera(engine::Color(0, 0, 0, 1));
    auto* overlay = engine::GameObject::Create("Cover")->AddComponent<game::FullscreenOverlay>();
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(10, 10), Color32(255, 255, 255, 255), 2)) << Pixel(10, 10);
    overlay->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 0.5f));
    harness_->Step();
    // Green at opacity 0.5 over the black background gives about 128. An overlay whose colour was
    // never set is opaque white, as the check above shows.
    EXPECT_TRUE(Near(Pixel(150, 110), Color32(0, 128, 0, 255), 3)) << Pixel(150, 110);
}

TEST_F(FadeDrawingTest, WithoutItsMaterialTheCoverStillDrawsAndSaysWhy) {
    engine::Resources::Clear();
    // Both calls are needed: the clear removes the registered material, and the reset drops the
    // one the quad may already hold.
    game::FullscreenQuad::ResetForTests();
    engine::LogCapture log;
    MakeCamera(engine::Color(0, 0, 0, 1));
    game::AutoFade::StartFade(0.2f, 0.2f, engine::Color::White());
    harness_->Step(6);
    EXPECT_EQ(game::FullscreenQuad::material(), nullptr);
    EXPECT_TRUE(log.Contains("no material at Materials/TransitionMaterial"));
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(128, 128, 128, 255), 3)) << Pixel(80, 60);
}

}  // namespace
