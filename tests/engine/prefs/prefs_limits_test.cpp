// Prefs files that are deep, huge, unreadable or left behind by a killed save: the settings in
// them survive, nothing crashes, and what is written back is always a file the reader takes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "tests/support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// 4 MiB, 4194304 bytes: the bound a saved file is held to below, so that the next start can still
// read it.
constexpr std::size_t kReaderLimit = std::size_t(4) << 20;

// Gives each test its own data folder. Prefs is reached through static calls and outlives a test,
// so it is reloaded on both sides to keep one test's values out of the next.
class PrefsLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tress_test::UniqueTempPath("tress-prefs-limits");
        fs::create_directories(dir);
        // The path goes in before the reload. Reload only makes Prefs forget: the file is read at
        // the next Get, which is why tests can open a LogCapture after it and still catch the
        // messages of the read.
        engine::PersistentData::SetPath(dir.string());
        Prefs::Reload();
    }
    void TearDown() override {
        Prefs::Reload();
        engine::PersistentData::ClearOverride();
        // With an error code neither call throws when prefs.json was never written or is a link to
        // itself, two states that tests here leave behind.
        std::error_code ec;
        fs::permissions(dir / "prefs.json", fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    void WriteFile(const std::string& text, const std::string& name = "prefs.json") {
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before Prefs is told to read again.
        std::ofstream(dir / name, std::ios::binary) << text;
        Prefs::Reload();
    }
    std::string ReadFile(const std::string& name = "prefs.json") {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

// Nested(2) is "[[]]": arrays only, the innermost one empty.
std::string Nested(int depth) {
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

TEST_F(PrefsLimitsTest, DeeplyNestedKeysAreLeftOutTheSettingsKeptAndTheFileKeptAside) {
    struct Case {
        int depth;
        bool kept;
    };
    // 60000 deep overflowed the stack when copied; 10000 deep was written back as 200 MB.
    for (const Case c :
         {Case{2, true}, Case{32, true}, Case{33, false}, Case{10000, false}, Case{60000, false}}) {
        SCOPED_TRACE(c.depth);
        const std::string text =
            "{\"numberOfLaunches\":3,\"deep\":" + Nested(c.depth) + ",\"other\":{\"a\":[1,null]}}";
        WriteFile(text);
        // Takes away the copy the previous depth put aside, which would otherwise answer for this
        // one. With no such file, remove just returns false.
        fs::remove(dir / "prefs.json.damaged");
        {
            engine::LogCapture log;
            EXPECT_EQ(Prefs::GetInt("numberOfLaunches"), 3);
            EXPECT_EQ(log.lines().size(), c.kept ? 0u : 1u);
        }
        Prefs::SetInt("numberOfLaunches", 4);
        ASSERT_TRUE(Prefs::Save());
        const std::string saved = ReadFile();
        // Going from 3 to 4 launches keeps the length. Indenting the 32 arrays would add 62 line
        // breaks before counting a single space, well past the 32 bytes allowed.
        EXPECT_LT(saved.size(), text.size() + 32) << "written compactly";
        const auto doc = nlohmann::json::parse(saved);
        EXPECT_EQ(doc["numberOfLaunches"], 4);
        EXPECT_EQ(doc["other"], nlohmann::json::parse(R"({"a":[1,null]})"));
        EXPECT_EQ(doc.contains("deep"), c.kept);
        EXPECT_EQ(fs::exists(dir / "prefs.json.damaged"), !c.kept);
        if (!c.kept) {
            EXPECT_EQ(ReadFile("prefs.json.damaged"), text);
        }
    }
}

TEST_F(PrefsLimitsTest, ALargeValidFileIsNeverWrittenBackLargerThanTheReaderTakes) {
    // 3.7 MB of settings: indented, it was written back as 4.6 MB and refused at the next start.
    std::string text = "{";
    // Values run from 10 to 98, always two digits. The last key, 229999, holds 10 + 23 = 33, as
    // 229999 is 2584 * 89 + 23.
    for (int i = 0; i < 230000; ++i)
        text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\": " + std::to_string(10 + i % 89);
    text += "}";
    ASSERT_GT(text.size(), std::size_t(3) << 20);
    WriteFile(text);
    EXPECT_EQ(Prefs::GetInt("key229999", -1), 10 + 229999 % 89);
    Prefs::SetInt("numberOfLaunches", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_LE(ReadFile().size(), kReaderLimit);
    // Without this the values would come from memory and say nothing about the file just written.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("key229999", -1), 10 + 229999 % 89);
    EXPECT_EQ(Prefs::GetInt("numberOfLaunches"), 1);

    // Unknown values are kept only up to a share of the file: past it they go, the file aside.
    std::string strings = "{\"sound_enabled\":0";
    const std::string big(60000, 'x');
    // 40 strings of 60000 are 2.4 million characters, while the save may take 1 MiB, room for 17
    // of them at most. So s0 can stay and s39 cannot, though each is small enough alone.
    for (int i = 0; i < 40; ++i)
        strings += ",\"s" + std::to_string(i) + "\":\"" + big + "\"";
    strings += ",\"huge\":\"" + std::string(70000, 'y') + "\"}";
    WriteFile(strings);
    {
        engine::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
        EXPECT_TRUE(log.Contains("prefs.json.damaged"));
    }
    // Nothing was set since the read, yet the file is written again without the values left out.
    ASSERT_TRUE(Prefs::Save());
    const auto doc = nlohmann::json::parse(ReadFile());
    EXPECT_EQ(doc["sound_enabled"], 0);
    EXPECT_FALSE(doc.contains("huge")) << "one value larger than is kept";
    EXPECT_TRUE(doc.contains("s0"));
    EXPECT_FALSE(doc.contains("s39")) << "all of them larger than is kept";
    EXPECT_LE(ReadFile().size(), std::size_t(1) << 20);
    EXPECT_EQ(ReadFile("prefs.json.damaged"), strings);
}

TEST_F(PrefsLimitsTest, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    WriteFile("{\"sound_enabled\":0}");
    // Root reads any file: a link to itself is the unreadable file every user can make.
    const bool root = ::geteuid() == 0;
    if (root) {
        // The relative target resolves in the link's own folder, back to the link, so opening it
        // fails for root too, whom permission bits do not stop.
        fs::remove(dir / "prefs.json");
        fs::create_symlink("prefs.json", dir / "prefs.json");
    } else {
        fs::permissions(dir / "prefs.json", fs::perms::none);
    }
    Prefs::Reload();
    {
        engine::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1) << "defaults while it cannot be read";
        EXPECT_EQ(log.lines().size(), 1u);
    }
    Prefs::SetInt("numberOfLaunches", 2);
    // Opened after the read has logged its own line, so the one line counted below comes from the
    // two failed saves.
    engine::LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(log.lines().size(), 1u) << "said once";
    EXPECT_TRUE(log.Contains("not saving over it"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
    if (root) {
        // Still a link: the save did not put a regular file in its place.
        EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    } else {
        // The test itself needs the read permission back before it can compare the bytes.
        fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(), "{\"sound_enabled\":0}");
    }
}

TEST_F(PrefsLimitsTest, ADataFolderPathTooLongForTheSystemNeitherThrowsNorSaves) {
    // Longer than the 255 bytes that common Linux file systems allow for one name.
    const std::string longName(300, 'x');
    const char* before = std::getenv("TRESS_DATA_DIR");
    // Copied because setenv may invalidate the text getenv returned; afterwards the pointer is
    // only tested for null.
    const std::string saved = before ? before : "";
    for (const bool fromEnvironment : {false, true}) {
        SCOPED_TRACE(fromEnvironment);
        if (fromEnvironment) {
            // The path set by SetUp and by the first pass has to go, or the environment variable
            // would not be what is tested.
            engine::PersistentData::ClearOverride();
            ::setenv("TRESS_DATA_DIR", (dir / longName).c_str(), 1);
        } else {
            engine::PersistentData::SetPath((dir / longName).string());
        }
        Prefs::Reload();
        engine::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 1);
        Prefs::SetInt("sound_enabled", 0);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains("File name too long"));
        EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0) << "kept for the rest of the run";
    }
    if (before)
        ::setenv("TRESS_DATA_DIR", saved.c_str(), 1);
    else
        ::unsetenv("TRESS_DATA_DIR");
}

// A process that has ended: its id names no running process (until the system reuses it).
long EndedProcessId() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers the child inherited from the test program.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child stays a zombie and its id still counts as taken.
    int status = 0;
    ::waitpid(child, &status, 0);
    return long(child);
}

TEST_F(PrefsLimitsTest, TemporariesOfKilledSavesAreRemovedAtTheFirstRead) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string own = std::to_string(::getpid());
    const std::string stale[] = {"prefs.json.tmp." + ended + ".0", "prefs.json.tmp." + own + ".12",
                                 "hair.txt.tmp." + ended + ".3"};
    // Another running game's save in progress, and files that are not ours, stay.
    const std::string kept[] = {"prefs.json.tmp.1.0", "prefs.json.tmp",
                                "prefs.json.tmp.x.1", "notes.txt",
                                ".tmp.5.5",           "prefs.json.tmp." + ended + "."};
    for (const auto& name : stale)
        std::ofstream(dir / name) << "{\"sound_ena";
    // In order: process 1, which always runs; no id or number; an id that is not a number; an
    // ordinary name; nothing before ".tmp"; an empty last number.
    for (const auto& name : kept)
        std::ofstream(dir / name) << "x";
    // Its name fits the pattern, but it is a folder, and only files are removed.
    fs::create_directory(dir / ("folder.tmp." + ended + ".1"));
    // Written last: its reload makes the GetInt below the first read, the one that clears the
    // folder.
    WriteFile("{\"sound_enabled\":0}");
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / ("folder.tmp." + ended + ".1")));
}

}  // namespace
