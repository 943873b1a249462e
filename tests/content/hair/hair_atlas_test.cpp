#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/hair/hair_atlas.h"
#include "content/hair/hair_material.h"
#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_path.h"

namespace {

using content::HairAtlas;

const HairAtlas& Atlas() {
    static const HairAtlas atlas = HairAtlas::Make();
    return atlas;
}

// Cell of frame f in pixels, bottom row first (rows of frames count from the top).
struct Cell {
    int x, y;
};
Cell CellOf(int frame) {
    return {(frame % 32) * HairAtlas::kCellWidth,
            HairAtlas::kHeight - (frame / 32 + 1) * HairAtlas::kCellHeight};
}

// Opaque pixels per row of a cell, and how far they spread across it.
struct RowStats {
    int covered = 0;
    int left = HairAtlas::kCellWidth, right = -1;
};
RowStats Row(int frame, int row) {
    const Cell c = CellOf(frame);
    RowStats s;
    for (int x = 0; x < HairAtlas::kCellWidth; ++x)
        if (Atlas().At(c.x + x, c.y + row).a > 128) {
            ++s.covered;
            s.left = std::min(s.left, x);
            s.right = std::max(s.right, x);
        }
    return s;
}

TEST(HairAtlasTest, LayoutTransparentTexelAndEmptyRows) {
    const HairAtlas& a = Atlas();
    ASSERT_EQ(a.pixels.size(), std::size_t(a.width * a.height));
    EXPECT_EQ(a.width, 1024);
    EXPECT_EQ(a.height, 1024);
    EXPECT_EQ(a.At(0, 0).a, 0);
    EXPECT_EQ(a.At(a.width - 1, a.height - 1).a, 0);  // above the tip of frame 31
    // Between the frames and the stubble strip nothing is drawn.
    for (int y = HairAtlas::kStubbleHeight; y < a.height / 2; y += 7)
        for (int x = 0; x < a.width; x += 5)
            ASSERT_EQ(a.At(x, y).a, 0) << x << "," << y;
    // Every texel is grey: the vertex colours alone give the hue.
    for (const auto& p : a.pixels)
        ASSERT_TRUE(p.r == p.g && p.g == p.b);
}

TEST(HairAtlasTest, StraightFramesAreAFullWidthBandFromRootToTip) {
    for (int frame : {0, 64}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Row(frame, 0).covered, 0);  // the edge a tip of the cell below samples
        const RowStats root = Row(frame, 1);
        EXPECT_GE(root.covered, 22);  // the root meets the bottom at full width
        EXPECT_GT(root.left, 0);      // with a clear margin on both sides
        EXPECT_LT(root.right, HairAtlas::kCellWidth - 1);
        EXPECT_EQ(Row(frame, 40).covered, root.covered);
        EXPECT_EQ(Row(frame, HairAtlas::kCellHeight - 1).covered, 0);  // rounded tip below the top
        EXPECT_GT(Row(frame, HairAtlas::kCellHeight - 12).covered, 0);
        // Soft edges: partly covered texels at the rim.
        const Cell c = CellOf(frame);
        const int alpha = Atlas().At(c.x + root.left - 1, c.y + 40).a;
        EXPECT_GT(alpha, 0);
        EXPECT_LT(alpha, 200);
    }
}

TEST(HairAtlasTest, CurlAndFrizzFramesNarrowTheStrandAndSwingItAcross) {
    for (int first : {0, 64}) {
        SCOPED_TRACE(first);
        int narrowest = HairAtlas::kCellWidth, leftmost = HairAtlas::kCellWidth, rightmost = 0;
        for (int row = 20; row < 110; ++row) {
            const RowStats s = Row(first + 63, row);
            if (s.covered == 0) continue;
            narrowest = std::min(narrowest, s.covered);
            leftmost = std::min(leftmost, s.left);
            rightmost = std::max(rightmost, s.right);
        }
        EXPECT_LT(narrowest, Row(first, 64).covered / 2);
        EXPECT_LT(leftmost, 6);
        EXPECT_GT(rightmost, HairAtlas::kCellWidth - 7);
    }
}

TEST(HairAtlasTest, StubbleGrowsAlongTheBottomStrip) {
    auto height = [](int column) {
        int top = -1;
        for (int y = 0; y < HairAtlas::kStubbleHeight; ++y)
            for (int x = 0; x < HairAtlas::kCellWidth; ++x)
                if (Atlas().At(column * HairAtlas::kCellWidth + x, y).a > 128) top = y;
        return top;
    };
    EXPECT_GT(height(0), 0);
    EXPECT_LT(height(0), height(5));
    EXPECT_LT(height(5), height(10));
    EXPECT_LT(height(10), HairAtlas::kStubbleHeight);
}

TEST(HairAtlasTest, MaterialBlendsBothFacesOfTheAtlas) {
    engine::Resources::Clear();
    content::HairMaterial::Register();
    auto material = engine::Resources::Load<engine::Material>(content::HairMaterial::kPath);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->blendMode, engine::BlendMode::Alpha);
    EXPECT_FALSE(material->cullBack);
    ASSERT_TRUE(material->mainTexture);
    EXPECT_EQ(material->mainTexture,
              engine::Resources::Load<engine::Texture2D>(content::HairMaterial::kAtlasPath));
    EXPECT_EQ(material->mainTexture->width(), HairAtlas::kWidth);
    EXPECT_EQ(material->mainTexture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(material->mainTexture->GetPixels32(), Atlas().pixels);
    engine::Resources::Clear();
}

// TRESS_DUMP_HAIR_ATLAS=FILE.png writes the atlas as a picture to look at.
// The game reads the atlas the build drew, pixel for pixel the one the code draws; one that is
// not an atlas is passed over, so the game draws its own.
TEST(HairAtlasTest, TheAtlasTheBuildDrewIsReadBackExactly) {
    const auto dir = tress_test::UniqueTempPath("tress-baked-atlas");
    std::filesystem::create_directories(dir / "Textures");
    const std::string file = (dir / HairAtlas::kBakedFile).string();
    engine::InstalledData::SetFolder(dir.string());
    EXPECT_TRUE(HairAtlas::ReadBaked().pixels.empty()) << "none there";
    ASSERT_TRUE(engine::WritePng(file, Atlas().width, Atlas().height, Atlas().pixels));
    const HairAtlas read = HairAtlas::ReadBaked();
    EXPECT_EQ(read.width, HairAtlas::kWidth);
    EXPECT_TRUE(read.pixels == Atlas().pixels) << "read back differently";
    ASSERT_TRUE(engine::WritePng(file, 64, 64, std::vector<engine::Color32>(64 * 64)));
    engine::LogCapture log;
    EXPECT_TRUE(HairAtlas::ReadBaked().pixels.empty()) << "a picture of another size";
    EXPECT_TRUE(log.Contains("64x64 pixels"));
    engine::InstalledData::SetFolder("");
    std::filesystem::remove_all(dir);
}

TEST(HairAtlasTest, DumpOnRequest) {
    const char* path = std::getenv("TRESS_DUMP_HAIR_ATLAS");
    if (!path) GTEST_SKIP() << "set TRESS_DUMP_HAIR_ATLAS to write the atlas";
    const HairAtlas& a = Atlas();
    EXPECT_TRUE(engine::WritePng(path, a.width, a.height, a.pixels));
}

}  // namespace
