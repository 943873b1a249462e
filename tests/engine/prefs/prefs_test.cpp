/*
 * Runs Prefs against a real prefs.json in a temporary folder and checks both the values it returns
 * and the exact bytes on disk. Prefs is static and keeps its values in memory, so the fixture
 * points the data path at a new folder and calls Reload, which also stands in for a restart of the
 * game. Tests either change values and save, or write the file directly and reload. Together they
 * pin down when Save writes, what it preserves and what happens to a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "tests/support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so a leftover folder can be traced
        // to its test.
        dir = tress_test::UniqueTempPath(
            std::string("tress-prefs-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::PersistentData::SetPath(dir.string());
        Prefs::Reload();
    }
    void TearDown() override {
        // Values still in memory are dropped while the path points at the test folder, before the
        // override is cleared, so they cannot end up in the real one.
        Prefs::Reload();
        engine::PersistentData::ClearOverride();
        fs::remove_all(dir);
    }
    void WriteFile(const std::string& text) {
        std::ofstream(Prefs::FilePath(), std::ios::binary) << text;
        Prefs::Reload();
    }
    std::string ReadFile() {
        std::ifstream in(Prefs::FilePath(), std::ios::binary);
        // The empty braces make a default iterator, which marks the end of the stream.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    EXPECT_FALSE(Prefs::HasKey("sound_enabled"));
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
    Prefs::SetInt("sound_enabled", 0);
    Prefs::SetInt("numberOfLaunches", 7);
    Prefs::SetInt("gone", 3);
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
    EXPECT_EQ(Prefs::GetInt("numberOfLaunches"), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted to make them comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PrefsTest, BrokenFilesGiveDefaultsAndAreKeptAsideByTheNextSave) {
    // An empty file, an object cut off midway, valid JSON that is not an object, and bytes that
    // are not JSON.
    const std::string broken[] = {"", "{\"sound_enabled\": 0", "[1,2,3]", "\x01\x02garbage"};
    for (const std::string& text : broken) {
        WriteFile(text);
        {
            // The capture starts after WriteFile has reloaded, and still sees the message: the
            // file is read at the first Get, not in Reload.
            engine::LogCapture log;
            EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
            EXPECT_EQ(log.lines().size(), 1u) << "one line for '" << text << "'";
            EXPECT_TRUE(log.Contains("prefs.json.damaged"));
        }
        EXPECT_EQ(ReadFile(), text) << "left as it was until a save";
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadFile(), text) << "nothing changed, nothing written";
        Prefs::SetInt("sound_enabled", 0);
        ASSERT_TRUE(Prefs::Save());
        std::ifstream aside(Prefs::FilePath() + ".damaged", std::ios::binary);
        // Each round reuses the same .damaged name, so the copy from the round before must be
        // replaced.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
        // Frees the name, so that a folder can be made there after the last round.
        fs::remove(Prefs::FilePath());
    }
    // A folder where the file should be is unreadable: kept aside the same way.
    fs::create_directories(fs::path(Prefs::FilePath()) / "inner");
    Prefs::Reload();
    {
        engine::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
        EXPECT_TRUE(log.Contains("it is a folder"));
    }
    Prefs::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(fs::path(Prefs::FilePath() + ".damaged") / "inner"));
}

TEST_F(PrefsTest, KeysItDoesNotReadAreWrittenBackAsTheyWere) {
    const std::string text =
        R"({"sound_enabled": "no", "parents_enabled": 0, "big": 99999999999, "ratio": 0.5,)"
        R"( "nested": {"a": [1, null]}})";
    WriteFile(text);
    // The stored value is a string, so the caller's default is used.
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
    EXPECT_EQ(Prefs::GetInt("parents_enabled", 1), 0);
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, so the key counts
    // as absent instead of being cut down.
    EXPECT_FALSE(Prefs::HasKey("big"));
    Prefs::SetInt("numberOfLaunches", 2);
    ASSERT_TRUE(Prefs::Save());
    auto expected = nlohmann::json::parse(text);
    expected["numberOfLaunches"] = 2;
    // Parsed values are compared, so spacing and key order may change but no value may.
    EXPECT_EQ(nlohmann::json::parse(ReadFile()), expected);
    // Setting or deleting such a key replaces or drops it.
    Prefs::SetInt("sound_enabled", 0);
    Prefs::DeleteKey("nested");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile()).count("nested"), 0u);
}

TEST_F(PrefsTest, SavesOnlyChangesAndLeavesNoTemporaryFiles) {
    Prefs::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Prefs::Save());
    // The odd spacing would be lost in any rewrite, so equal bytes prove that Save did not write.
    const std::string written = "{\n  \"sound_enabled\"   : 0\n}\n";  // a hand-edited layout
    WriteFile(written);
    Prefs::SetInt("sound_enabled", 0);  // the same value
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadFile(), written);
    // Another game's temporary file (a crash mid-save, or one running now) is not in the way.
    std::ofstream(Prefs::FilePath() + ".tmp", std::ios::binary) << "{\"sound_ena";
    fs::create_directory(Prefs::FilePath() + ".tmp.1");
    Prefs::SetInt("sound_enabled", 1);
    ASSERT_TRUE(Prefs::Save());
    // Both temporary names were taken, one by a file and one by a folder. Save must use another,
    // leave these two alone and remove its own.
    EXPECT_EQ(FilesIn(dir),
              (std::vector<std::string>{"prefs.json", "prefs.json.tmp", "prefs.json.tmp.1"}));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 0), 1);
}

TEST_F(PrefsTest, ASaveThatCannotWriteReportsItAndKeepsTheValues) {
    Prefs::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("sound_enabled", 1);
    // The data folder is gone and a file took its name: nothing can be written there.
    fs::remove_all(dir);
    std::ofstream(dir, std::ios::binary) << "not a folder";
    {
        engine::LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains("[prefs] cannot write"));
    }
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 0), 1) << "still there for a later save";
    // The file has to go first, because a folder cannot be created under a name that a file holds.
    fs::remove(dir);
    fs::create_directories(dir);
    // Save also returns true when there is nothing to write, so it is the reload and the read
    // after it that prove the value reached the disk.
    EXPECT_TRUE(Prefs::Save()) << "the change was not forgotten";
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 0), 1);
}

}  // namespace
