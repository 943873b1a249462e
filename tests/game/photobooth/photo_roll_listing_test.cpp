// Which pictures the booth's picker offers and in what order, on a folder made here: kept photos
// first, newest first, then the family's pictures one folder deep, and nothing that is not a
// picture file the picker may open.
#include "game/photobooth/photo_roll_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/photobooth/photo_thumbnails.h"
#include "tests/support/temp_path.h"

namespace {

namespace fs = std::filesystem;

class PhotoRollListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = tress_test::UniqueTempPath("tress-photo-roll");
        fs::create_directories(root_ / "Tress");
        fs::create_directories(root_ / "Holiday" / "Deeper");
        fs::create_directories(root_ / ".hidden");
    }
    void TearDown() override { fs::remove_all(root_); }

    // A file written `age` seconds ago.
    fs::path Make(const fs::path& relative, int age) {
        const fs::path p = root_ / relative;
        std::ofstream(p) << "x";
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age));
        return p;
    }
    std::vector<std::string> List() const {
        return game::PhotoRollListing::List((root_ / "Tress").string(), root_.string());
    }

    fs::path root_;
};

TEST_F(PhotoRollListingTest, KeptPhotosNewestFirstThenThePicturesOneFolderDownNewestFirst) {
    const auto keptOld = Make("Tress/Tress 1.png", 500);
    const auto keptNew = Make("Tress/Tress 2.png", 400);
    const auto top = Make("sun.JPG", 300);  // any case
    const auto holiday = Make("Holiday/beach.jpeg", 100);
    const auto newest = Make("cat.png", 10);
    Make("Holiday/Deeper/too-deep.png", 5);  // two folders down
    Make(".hidden/secret.png", 5);
    Make(".dotfile.png", 5);
    Make("notes.txt", 5);
    Make("Tress/almost.png.tmp", 5);
    fs::create_directory(root_ / "folder.png");    // a folder with a picture's name
    ::mkfifo((root_ / "pipe.png").c_str(), 0600);  // would block a reader for ever
    fs::create_directory_symlink(root_ / "Holiday", root_ / "link");  // not followed
    fs::create_symlink(holiday, root_ / "linked.png");  // a picture is a picture: offered

    // The link is as old as what it points at; equal times go by name, the same every time.
    const std::vector<std::string> expected = {keptNew.string(), keptOld.string(),
                                               newest.string(),  (root_ / "linked.png").string(),
                                               holiday.string(), top.string()};
    EXPECT_EQ(List(), expected);
}

TEST_F(PhotoRollListingTest, MissingOrEmptyFoldersListNothingAndDoNotThrow) {
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(game::PhotoRollListing::List("", "").empty());
    EXPECT_TRUE(game::PhotoRollListing::List((root_ / "none").string(),
                                             (root_ / "none" / "either").string())
                    .empty());
    // A kept-photos folder outside the pictures folder is listed on its own.
    const auto kept = Make("Holiday/Tress 3.png", 5);
    EXPECT_EQ(game::PhotoRollListing::List((root_ / "Holiday").string(), ""),
              std::vector<std::string>{kept.string()});
}

TEST(PhotoThumbnailsTest, TheThumbnailIsTheMiddleSquareAveraged) {
    // 4 x 2: a red column, two green ones (the middle square), a blue column.
    engine::Picture wide;
    wide.width = 4;
    wide.height = 2;
    const engine::Color32 red{200, 0, 0, 255}, green{0, 100, 0, 255}, blue{0, 0, 200, 255};
    wide.pixels = {red, green, green, blue, red, green, green, blue};
    const engine::Picture one = game::PhotoThumbnails::SquareThumbnail(wide, 1);
    ASSERT_EQ(one.width, 1);
    EXPECT_EQ(one.pixels[0].r, 0);
    EXPECT_EQ(one.pixels[0].g, 100);
    const engine::Picture two = game::PhotoThumbnails::SquareThumbnail(wide, 2);
    ASSERT_EQ(two.pixels.size(), 4u);
    for (const auto& c : two.pixels)
        EXPECT_EQ(c.g, 100);
    EXPECT_FALSE(game::PhotoThumbnails::SquareThumbnail(engine::Picture(), 8).valid());
}

}  // namespace
