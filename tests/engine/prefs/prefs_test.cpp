#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tress-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::PersistentData::SetPath(dir.string());
        Prefs::Reload();
    }
    void TearDown() override {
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

TEST_F(PrefsTest, BrokenFilesGiveDefaultsAndStayUntouchedUntilSave) {
    const std::string broken[] = {"", "{\"sound_enabled\": 0", "[1,2,3]", "\x01\x02garbage"};
    for (const std::string& text : broken) {
        WriteFile(text);
        engine::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
        EXPECT_EQ(log.lines().size(), 1u) << "one line for '" << text << "'";
        EXPECT_EQ(ReadFile(), text) << "left as it was";
    }
    // Values of the wrong kind are skipped, the rest kept.
    WriteFile(R"({"sound_enabled": "no", "parents_enabled": 0, "big": 99999999999})");
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
    EXPECT_EQ(Prefs::GetInt("parents_enabled", 1), 0);
    EXPECT_FALSE(Prefs::HasKey("big"));
}

TEST_F(PrefsTest, AnInterruptedSaveLeavesTheOldValuesReadable) {
    Prefs::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Prefs::Save());
    // A crash mid-save leaves a half-written temporary file beside the real one.
    std::ofstream(Prefs::FilePath() + ".tmp", std::ios::binary) << "{\"sound_ena";
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
    // A save that cannot write keeps the old file too.
    Prefs::SetInt("sound_enabled", 1);
    fs::remove(Prefs::FilePath() + ".tmp");
    fs::create_directory(Prefs::FilePath() + ".tmp");  // a folder where the temp file should go
    {
        engine::LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains("[prefs]"));
    }
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
}

}  // namespace
