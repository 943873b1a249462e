// What covers leave of a draw: bands off the edges, a split round a column, nothing when the
// cover is not wholly in front or does not reach across.
#include "engine/render/cover_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace engine {
void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << ")";
}
}  // namespace engine

namespace {

using engine::Cover;
using engine::DrawParts;
using engine::PixelRect;
using engine::VisibleParts;

constexpr PixelRect kScreen{0, 0, 100, 80};
constexpr float kFar = 0.5f;  // the draw's nearest depth in every case: covers are at 0 or 0.9

// The table along the bottom, the mirror as a column up the middle from below the table's top.
constexpr Cover kTable{{0, 0, 100, 30}, 0.0f};
constexpr Cover kMirror{{40, 20, 60, 80}, 0.0f};

std::vector<PixelRect> Parts(PixelRect clip, std::vector<Cover> covers) {
    DrawParts parts;
    const int n = VisibleParts(clip, kFar, covers, parts);
    std::vector<PixelRect> out(parts.begin(), parts.begin() + n);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x0 < b.x0; });
    return out;
}

struct Case {
    const char* what;
    PixelRect clip;
    std::vector<Cover> covers;
    std::vector<PixelRect> left;
};

TEST(CoverClipTest, DrawsKeepOnlyWhatCoversInFrontLeaveOpen) {
    const Case cases[] = {
        {"a cover across the width takes the band it covers",
         kScreen,
         {kTable},
         {{0, 30, 100, 80}}},
        {"one across the top takes it off the top",
         kScreen,
         {{{-5, 60, 120, 90}, 0.0f}},
         {{0, 0, 100, 60}}},
        {"a side band", kScreen, {{{70, -1, 100, 80}, 0.0f}}, {{0, 0, 70, 80}}},
        // The mirror reaches across the wall only once the table has cut it down: both orders.
        {"table then mirror: two parts beside the column",
         kScreen,
         {kTable, kMirror},
         {{0, 30, 40, 80}, {60, 30, 100, 80}}},
        {"mirror then table: the same",
         kScreen,
         {kMirror, kTable},
         {{0, 30, 40, 80}, {60, 30, 100, 80}}},
        {"a cover behind the draw takes nothing", kScreen, {{kTable.pixels, 0.9f}}, {kScreen}},
        {"at the same depth it takes nothing either", kScreen, {{kTable.pixels, kFar}}, {kScreen}},
        {"a cover that crosses only partly takes nothing",
         kScreen,
         {{{10, 10, 50, 50}, 0.0f}},
         {kScreen}},
        {"a cover beside the draw takes nothing", {0, 40, 30, 80}, {kTable}, {{0, 40, 30, 80}}},
        {"a draw wholly covered is left out", {10, 5, 90, 25}, {kTable}, {}},
        {"an empty cover takes nothing", kScreen, {{{}, 0.0f}}, {kScreen}},
        // A third part would need a third draw: the second column leaves the parts as they are.
        {"no more than two parts",
         kScreen,
         {kTable, kMirror, {{75, 0, 85, 80}, 0.0f}},
         {{0, 30, 40, 80}, {60, 30, 100, 80}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parts(c.clip, c.covers), c.left) << c.what;
}

TEST(CoverClipTest, ACoverTakesOnlyPixelsWhoseCentresAreInsideLessAMargin) {
    // Pixel i's centre is i + 0.5: from 10.0 to 30.0 the centres of 10..29 are inside; the
    // margin leaves the first and last of them drawn.
    EXPECT_EQ(engine::PixelsInside(10.0f, 20.0f, 30.0f, 40.0f), (PixelRect{11, 21, 29, 39}));
    // Past a centre by a little: that pixel is out, and the margin takes one more.
    EXPECT_EQ(engine::PixelsInside(10.6f, 20.0f, 29.4f, 40.0f), (PixelRect{12, 21, 28, 39}));
    EXPECT_TRUE(engine::PixelsInside(10.0f, 20.0f, 11.5f, 40.0f).empty());
    EXPECT_TRUE(engine::PixelsInside(30.0f, 20.0f, 10.0f, 40.0f).empty());
}

}  // namespace
