/*
 * Paints the app icon as a tile and as a full-bleed square and inspects the pixels. The tile must
 * be clear at the corners and solid in the middle. The full-bleed form is sorted pixel by pixel
 * into wall or not wall, inside or outside a circle, and the counts are judged after the loop.
 */
#include "content/art/app_icon.h"

#include <gtest/gtest.h>

#include "content/art/palette.h"
#include "engine/render/texture2d.h"

namespace {

using content::AppIconShape;

TEST(AppIconTest, TheTileLeavesItsCornersClear) {
    const auto icon = content::PaintAppIcon(128);
    EXPECT_EQ(icon->GetPixel(0, 0).a, 0);
    EXPECT_EQ(icon->GetPixel(127, 127).a, 0);
    EXPECT_EQ(icon->GetPixel(64, 64).a, 255);
}

// A launcher may cut a full-bleed icon down to the circle of 0.8 of its width: everything
// outside that circle is plain wall, and nothing is see-through.
TEST(AppIconTest, TheFullBleedFormKeepsTheCustomerInsideTheCircleLaunchersMayCutTo) {
    constexpr int kSize = 192;
    const auto icon = content::PaintAppIcon(kSize, AppIconShape::kFullBleed);
    const float safe = 0.4f * kSize;
    int outsideNotWall = 0, seeThrough = 0, insideNotWall = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color32 c = icon->GetPixel(x, y);
            // The half moves to the pixel's centre, which keeps the circle symmetric: x = 0 gives
            // -95.5 and x = 191 gives 95.5.
            const float dx = float(x) + 0.5f - kSize / 2.0f, dy = float(y) + 0.5f - kSize / 2.0f;
            const bool wall = c == content::palette::kSalonWall;
            if (c.a != 255) ++seeThrough;
            if (dx * dx + dy * dy > safe * safe)
                outsideNotWall += wall ? 0 : 1;
            else
                insideNotWall += wall ? 0 : 1;
        }
    EXPECT_EQ(seeThrough, 0);
    EXPECT_EQ(outsideNotWall, 0);
    // 192 * 192 / 5 is 7372 pixels, about two fifths of the circle of radius 76.8.
    EXPECT_GT(insideNotWall, kSize * kSize / 5) << "the customer is there, not shrunk away";
}

}  // namespace
