#include "engine/platform/installed_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/font_lookup.h"

namespace {

namespace fs = std::filesystem;

// Sets XDG_DATA_DIRS for one test and puts the old value back.
class XdgDataDirs {
public:
    explicit XdgDataDirs(const char* value) {
        if (const char* old = std::getenv("XDG_DATA_DIRS")) old_ = old;
        value ? setenv("XDG_DATA_DIRS", value, 1) : unsetenv("XDG_DATA_DIRS");
        engine::InstalledData::SetFolder("");
    }
    ~XdgDataDirs() {
        old_ ? setenv("XDG_DATA_DIRS", old_->c_str(), 1) : unsetenv("XDG_DATA_DIRS");
        engine::InstalledData::SetFolder("");
    }

private:
    std::optional<std::string> old_;
};

TEST(InstalledDataTest, LooksBesideTheExecutableThenInTheSystemDataFolders) {
    {
        XdgDataDirs dirs("relative/share::/opt/games/share:/usr/share");
        const auto candidates = engine::InstalledData::Candidates();
        ASSERT_EQ(candidates.size(), 4u);
        // This test program sits in the build tree's tests/ folder, as bin/ in an install.
        const fs::path exe = fs::path(candidates[0]).parent_path().parent_path();
        EXPECT_EQ(candidates[0], (exe / "share" / "tress").string());
        EXPECT_EQ(candidates[2], "/opt/games/share/tress") << "relative entries are skipped";
        EXPECT_EQ(candidates[3], "/usr/share/tress");
        // The build stages share/tress the way an install lays it out: found, never the sources.
        EXPECT_EQ(engine::InstalledData::Folder(), candidates[0]);
        EXPECT_TRUE(fs::exists(fs::path(candidates[0]) / "localization.json"));
    }
    {
        XdgDataDirs unset(nullptr);
        const auto candidates = engine::InstalledData::Candidates();
        ASSERT_EQ(candidates.size(), 4u);
        EXPECT_EQ(candidates[2], "/usr/local/share/tress");
        EXPECT_EQ(candidates[3], "/usr/share/tress");
    }
}

TEST(FontLookupTest, ThePackagedGameFontFirstThenFontconfigsFileOfTheSameFamilyOnly) {
    const fs::path shipped =
        fs::path(engine::InstalledData::Folder()) / "fonts" / "Andika-Regular.ttf";
    ASSERT_TRUE(fs::exists(shipped)) << "the build copies the game font into share/tress/fonts";
    EXPECT_EQ(engine::FontLookup::GameFontFile({"Andika", "Quicksand"}), shipped.string());

    // fontconfig always matches something; a stand-in of another family is not taken.
    EXPECT_EQ(engine::FontLookup::SystemFontFile("No Such Family Tress"), "");
    const std::string quicksand = engine::FontLookup::SystemFontFile("Quicksand");
    ASSERT_FALSE(quicksand.empty()) << "fonts-quicksand is one of the game's packages";
    EXPECT_NE(quicksand.find("uicksand"), std::string::npos) << quicksand;
    EXPECT_EQ(engine::FontLookup::GameFontFile({"No Such Family Tress", "Quicksand"}), quicksand);
}

}  // namespace
