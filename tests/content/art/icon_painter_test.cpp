#include "content/art/icon_painter.h"

#include <gtest/gtest.h>

#include "engine/render/texture2d.h"

namespace {

TEST(IconPainterTest, ShapesCoverTheirInsideWithSoftEdgesAndLaterLayersOnTop) {
    content::IconPainter p(64);
    p.Circle({0.5f, 0.5f}, 0.4f, engine::Color32(0, 0, 255, 255));
    const engine::Vector2 roof[] = {{0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.8f}};
    p.Polygon(roof, engine::Color32(255, 255, 255, 255));
    auto icon = p.Finish("Test");
    ASSERT_EQ(icon->width(), 64);
    EXPECT_EQ(icon->GetPixel(32, 20), engine::Color32(0, 0, 255, 255));      // the disc
    EXPECT_EQ(icon->GetPixel(32, 38), engine::Color32(255, 255, 255, 255));  // the roof on it
    EXPECT_EQ(icon->GetPixel(1, 1).a, 0);                                    // outside
    // On the rim, a pixel is partly covered: see-through, not a hard step.
    const std::uint8_t edge = icon->GetPixel(32, 6).a;
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

}  // namespace
