#include "content/photobooth/wallpapers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/render/texture2d.h"
#include "tests/support/temp_path.h"

namespace {

using content::LoadWallpaper;
using content::PaintWallpaper;
using content::WallpaperFile;

// The build's pictures are what the game would paint, pixel for pixel, each under its own
// number: the salon looks the same with and without them.
TEST(WallpapersTest, TheBuildsPicturesAreThePaintedWallpapers) {
    const std::string& folder = engine::InstalledData::Folder();
    ASSERT_FALSE(folder.empty());
    for (int number = 1; number <= content::kWallpaperCount; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(std::filesystem::exists(folder + "/" + WallpaperFile(number)));
        engine::LogCapture log;
        const auto read = LoadWallpaper(number);
        EXPECT_FALSE(log.Contains("[photobooth]")) << "read, not painted";
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->name, content::WallpaperPath(number));
        EXPECT_EQ(read->GetPixels32(), PaintWallpaper(number)->GetPixels32());
    }
}

// A picture in the data folder is used as it is (the right way up); a damaged, odd-sized or
// missing one is told and the wallpaper painted instead.
TEST(WallpapersTest, TheDataFoldersPictureIsUsedAndABadOneIsPaintedInstead) {
    const auto dir = tress_test::UniqueTempPath("tress-wallpapers");
    std::filesystem::create_directories(dir / "PhotoBooth/Textures");
    const auto file = [&](int number) { return (dir / WallpaperFile(number)).string(); };
    // A marked picture: one pixel near the bottom-left corner changed.
    auto marked = PaintWallpaper(1);
    marked->SetPixel(3, 5, {255, 0, 255, 255});
    ASSERT_TRUE(
        engine::WritePng(file(1), marked->width(), marked->height(), marked->GetPixels32()));
    std::ofstream(file(2), std::ios::binary) << "\x89PNG but not really";
    const auto small = PaintWallpaper(3);
    ASSERT_TRUE(engine::WritePng(file(3), 4, 4, {small->GetPixels32().data(), 16}));
    engine::InstalledData::SetFolder(dir.string());

    struct Case {
        int number;
        const char* logged;  // nullptr: read from the file
    } const cases[] = {
        {1, nullptr},
        {2, "is not used"},
        {3, "4x4 pixels, not 640x768"},
        {4, "no PhotoBooth/Textures/PhotoBoothBg4.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        engine::LogCapture log;
        const auto loaded = LoadWallpaper(c.number);
        ASSERT_NE(loaded, nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << "painted, and told";
            EXPECT_EQ(loaded->GetPixels32(), PaintWallpaper(c.number)->GetPixels32());
        } else {
            EXPECT_EQ(loaded->GetPixels32(), marked->GetPixels32());
        }
    }
    engine::InstalledData::SetFolder("");
    std::filesystem::remove_all(dir);
}

}  // namespace
