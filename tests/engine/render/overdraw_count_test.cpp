// The fill-rate count drawn by the real backend: its program is built only when a count is
// first asked for, and the frames around it keep their colours.
#include <gtest/gtest.h>

#include "engine/render/gles3_backend.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using Overdraw = engine::Gles3Backend::Overdraw;
using tress_test::Near;

class OverdrawCountTest : public tress_test::GlFixture {};

TEST_F(OverdrawCountTest, CountingBetweenColouredFramesCountsEveryCoveredPixel) {
    MakeCamera(engine::Color(0, 0, 1, 1));
    // The left half and the middle: x in [-aspect, 0] and [-aspect / 2, aspect / 2].
    MakeQuad(-2.0f, -1.0f, 0.0f, 1.0f, 0.0f, Color32(255, 255, 0, 255));
    MakeQuad(-0.67f, -1.0f, 0.67f, 1.0f, 1.0f, Color32(0, 255, 0, 255));
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(20, 60), Color32(255, 255, 0, 255))) << Pixel(20, 60);

    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    ASSERT_NE(gles, nullptr);
    gles->SetOverdrawCounting(Overdraw::Fragments);
    harness_->Step();
    const auto counted = Pixels();
    gles->SetOverdrawCounting(Overdraw::Off);
    const auto count = [&](int x) { return int(counted[std::size_t(60 * kWidth + x)].r); };
    EXPECT_EQ(count(20), 1);   // the left quad alone
    EXPECT_EQ(count(70), 2);   // both
    EXPECT_EQ(count(100), 1);  // the middle one alone
    EXPECT_EQ(count(150), 0);  // the clear colour only

    harness_->Step();
    EXPECT_TRUE(Near(Pixel(70, 60), Color32(0, 255, 0, 255))) << Pixel(70, 60);
    EXPECT_TRUE(Near(Pixel(150, 60), Color32(0, 0, 255, 255))) << Pixel(150, 60);
}

}  // namespace
