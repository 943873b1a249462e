#include "content/hair/hair_ribbon_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/hair/hair_atlas.h"

namespace {

using content::HairAtlas;
using content::HairRibbonFit;
using game::RibbonExtent;

constexpr int kPoints = 18;
constexpr int kCell = HairAtlas::kCellWidth;

const HairAtlas& Atlas() {
    static const HairAtlas atlas = HairAtlas::Make();
    return atlas;
}

// Atlas rows of the bottom of frame f's cell (rows of frames count from the top).
int CellBottom(int frame) {
    return HairAtlas::kHeight - (frame / 32 + 1) * HairAtlas::kCellHeight;
}

// Alpha of every texel bilinear filtering reads at texel coordinates (u, v) of the atlas,
// clamped at its edges as the texture is.
bool FootprintIsClear(const HairAtlas& atlas, float u, float v) {
    const int x0 = int(std::floor(u - 0.5f)), y0 = int(std::floor(v - 0.5f));
    for (int y = y0; y <= y0 + 1; ++y)
        for (int x = x0; x <= x0 + 1; ++x)
            if (atlas.At(std::clamp(x, 0, atlas.width - 1), std::clamp(y, 0, atlas.height - 1)).a)
                return false;
    return true;
}

TEST(HairRibbonFitTest, WhatTheFittedRibbonsLeaveOutOfTheAtlasSamplesOnlyClearTexels) {
    const HairAtlas& atlas = Atlas();
    const auto fit = HairRibbonFit::Measure(atlas, kPoints);
    ASSERT_EQ(fit.size(), std::size_t(game::RibbonFit::kFrameCount * kPoints));
    const float rowsPerStep = float(HairAtlas::kCellHeight) / float(kPoints - 1);
    for (int frame = 0; frame < game::RibbonFit::kFrameCount; ++frame) {
        const float cellX = float((frame % 32) * kCell), cellY = float(CellBottom(frame));
        for (int k = 0; k + 1 < kPoints; ++k) {
            // Across a segment the ribbon's edges run straight from one point's extent to the
            // next; everything outside them, at any height in the segment, must read nothing.
            const RibbonExtent a = fit[std::size_t(frame * kPoints + k)];
            const RibbonExtent b = fit[std::size_t(frame * kPoints + k + 1)];
            for (int step = 0; step <= 16; ++step) {
                const float t = float(step) / 16.0f;
                const float v = cellY + (float(k) + t) * rowsPerStep;
                const float left = (a.left + (b.left - a.left) * t) * kCell;
                const float right = (a.right + (b.right - a.right) * t) * kCell;
                for (float u = 0.0f; u < left; u += 0.25f)
                    ASSERT_TRUE(FootprintIsClear(atlas, cellX + u, v))
                        << "frame " << frame << " point " << k << " left at u " << u;
                for (float u = float(kCell); u > right; u -= 0.25f)
                    ASSERT_TRUE(FootprintIsClear(atlas, cellX + u, v))
                        << "frame " << frame << " point " << k << " right at u " << u;
            }
        }
    }
    // And it gains something: a straight strand is 25 texels wide at the root and tapers.
    const RibbonExtent root = fit[1], tip = fit[kPoints - 2];
    EXPECT_LE((root.right - root.left) * kCell, 30.0f);
    EXPECT_LT(tip.right - tip.left, root.right - root.left);
}

// A small atlas drawn by hand: clear, with single texels or columns where a case needs them.
struct HandDrawn {
    HairAtlas atlas;
    HandDrawn() {
        atlas.pixels.assign(std::size_t(atlas.width * atlas.height), engine::Color32(0, 0, 0, 0));
    }
    void Draw(int frame, int x, int rowFrom, int rowTo) {
        for (int y = rowFrom; y <= rowTo; ++y)
            atlas.pixels[std::size_t((CellBottom(frame) + y) * atlas.width + (frame % 32) * kCell +
                                     x)] = engine::Color32(200, 200, 200);
    }
};

TEST(HairRibbonFitTest, HandDrawnCellsGiveTheirExtentsOnWholeTexels) {
    HandDrawn d;
    d.Draw(0, 10, 0, 127);   // a thin straight line
    d.Draw(3, 31, 0, 127);   // frame 4 has a neighbour drawing at its left edge ...
    d.Draw(4, 20, 0, 127);   // ... and a line of its own
    d.Draw(6, 5, 120, 127);  // only near the tip
    const auto fit = HairRibbonFit::Measure(d.atlas, kPoints);
    auto at = [&](int frame, int point) { return fit[std::size_t(frame * kPoints + point)]; };
    const int m = HairRibbonFit::kMarginTexels;
    struct Case {
        int frame, point;
        float left, right;  // texels
    };
    for (const Case& c : {
             Case{0, 0, 10.0f - m, 11.0f + m}, Case{0, kPoints - 1, 10.0f - m, 11.0f + m},
             Case{3, 9, 31.0f - m, 32.0f},  // the margin stops at the cell's edge
             Case{4, 9, 0.0f, 21.0f + m},   // filtering at the shared edge reads the neighbour
             Case{6, kPoints - 1, 5.0f - m, 6.0f + m},
             Case{6, 0, 16.0f, 16.0f},  // nothing near the root: pinched to the middle
             Case{9, 5, 16.0f, 16.0f},  // an empty cell
         }) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " point " << c.point);
        EXPECT_FLOAT_EQ(at(c.frame, c.point).left * kCell, c.left);
        EXPECT_FLOAT_EQ(at(c.frame, c.point).right * kCell, c.right);
    }
}

TEST(HairRibbonFitTest, AnAtlasOfTheWrongSizeLeavesEveryRibbonFullWidth) {
    HairAtlas small;
    small.width = small.height = 64;
    small.pixels.assign(64 * 64, engine::Color32(0, 0, 0, 0));
    for (const RibbonExtent& e : HairRibbonFit::Measure(small, kPoints)) {
        ASSERT_EQ(e.left, 0.0f);
        ASSERT_EQ(e.right, 1.0f);
    }
}

}  // namespace
