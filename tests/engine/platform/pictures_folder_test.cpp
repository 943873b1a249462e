// Where kept photos go: the user's pictures folder as the desktop names it.
#include <gtest/gtest.h>

#include "engine/platform/pictures_folder.h"

namespace {

using engine::PicturesFolder;

TEST(PicturesFolderTest, ReadsThePicturesEntryOfUserDirs) {
    // An expected nullopt means that the text holds no usable pictures entry, which is a different
    // answer from an empty path.
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kim/Bilder"},
        {"# written by xdg-user-dirs-update\n  XDG_PICTURES_DIR=\"/data/photos\"  \r\n",
         "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/kim/B"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},    // relative: not allowed
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},  // unquoted: not the format
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
    };
    // The home folder is passed in, so $HOME in the text becomes /home/kim whatever the machine's
    // own environment says. With two entries the later one wins.
    for (const Case& c : cases)
        EXPECT_EQ(PicturesFolder::FromUserDirs(c.text, "/home/kim"), c.expected) << c.text;
}

TEST(PicturesFolderTest, TheOverrideWins) {
    PicturesFolder::SetPath("/tmp/somewhere");
    EXPECT_EQ(PicturesFolder::Path(), "/tmp/somewhere");
    PicturesFolder::ClearOverride();
    // The real folder depends on the user and the desktop, so all that can be checked is that the
    // override is gone.
    EXPECT_NE(PicturesFolder::Path(), "/tmp/somewhere");
}

}  // namespace
