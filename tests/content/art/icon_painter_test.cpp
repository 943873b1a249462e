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

// The shapes ask only the pixels of their own box, and paint exactly what asking every pixel of
// the icon paints, edges and all.
TEST(IconPainterTest, EachShapePaintsTheSameAsAskingTheWholeIcon) {
    const engine::Color32 blue(0, 0, 255, 255), white(255, 255, 255, 200);
    const engine::Vector2 roof[] = {{0.24f, 0.53f}, {0.76f, 0.53f}, {0.5f, 0.76f}};
    content::IconPainter fast(48), everywhere(48);
    fast.Circle({0.5f, 0.47f}, 0.47f, blue);
    fast.RoundedRect({0.5f, 0.41f}, {0.38f, 0.28f}, 0.05f, white);
    fast.Polygon(roof, white);
    everywhere.Paint(
        [](engine::Vector2 p) {
            return glm::distance(p, {0.5f, 0.47f}) <= 0.47f;
        },
        blue);
    everywhere.Paint(
        [](engine::Vector2 p) {
            const engine::Vector2 q = glm::abs(p - engine::Vector2(0.5f, 0.41f)) -
                                      (engine::Vector2(0.19f, 0.14f) - engine::Vector2(0.05f));
            return glm::length(glm::max(q, engine::Vector2(0.0f))) +
                       std::min(std::max(q.x, q.y), 0.0f) <=
                   0.05f;
        },
        white);
    everywhere.Paint(
        [&](engine::Vector2 p) {
            for (std::size_t i = 0; i < 3; ++i) {
                const engine::Vector2 a = roof[i], b = roof[(i + 1) % 3];
                if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
            }
            return true;
        },
        white);
    EXPECT_EQ(fast.Finish("Fast")->GetPixels32(), everywhere.Finish("Everywhere")->GetPixels32());
}

}  // namespace
