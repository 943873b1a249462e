/*
 * Checks the game's command line at two levels. Some tests call app::ParseCommandLine directly and
 * look at the stored options or the error text, where an empty error means the arguments were
 * accepted. Others start the built game through a shell with RunCommand and judge its exit status
 * and printed output, which covers failures that appear only when files, folders or game data are
 * really used. The runs that need a data folder get one under a temporary path.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/temp_path.h"

namespace {

TEST(CommandLineTest, ParsesKnownOptionsAndRefusesTheRest) {
    // The list holds only the arguments, without a program name in front. Both spellings are
    // covered, a value as the next argument and a value after an equals sign.
    auto ok = app::ParseCommandLine({"--frames", "10", "--fixed-dt=0.02", "--seed", "7"});
    EXPECT_TRUE(ok.error.empty());
    EXPECT_EQ(ok.options.frames, 10);
    EXPECT_FLOAT_EQ(ok.options.fixedDt, 0.02f);
    EXPECT_EQ(ok.options.seed, 7u);
    EXPECT_EQ(app::ParseCommandLine({"--seed", "1", "--seed=9"}).options.seed, 9u) << "last wins";
    EXPECT_EQ(app::ParseCommandLine({"--scene-pixels", "1150000"}).options.scenePixels, 1150000);
    for (const char* pixels : {"-1", "lots", ""})
        EXPECT_FALSE(app::ParseCommandLine({"--scene-pixels", pixels}).error.empty()) << pixels;

    // Each entry breaks one rule: an unknown option, a missing value, a word for a number, a
    // negative count, a time step that is not a number, a value given to a plain switch, and an
    // empty path.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--frames"},   {"--frames", "ten"}, {"--frames", "-3"},
        {"--fixed-dt", "nan"}, {"--help=yes"}, {"--data-dir="},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(app::ParseCommandLine(args).error.empty()) << args[0];
}

TEST(CommandLineTest, TheCharacterMustBeOneOfTheCast) {
    EXPECT_EQ(app::ParseCommandLine({"--character", "zara"}).options.character, "Zara");
    EXPECT_EQ(app::ParseCommandLine({"--character=Otto"}).options.character, "Otto");
    // The name becomes part of resource paths: nothing else gets through.
    for (const char* bad : {"", "Nobody", "../Pako", "Pako_Sounds", "Pako/"})
        EXPECT_FALSE(app::ParseCommandLine({"--character", bad}).error.empty()) << bad;
}

// Runs a shell command line; what it printed on stdout and stderr.
std::string RunCommand(const std::string& command, int* status) {
    std::string out;
    // Error output is folded into standard output, so the tests see messages from both streams in
    // one string.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buf[512];
    // A line longer than the buffer arrives in several pieces, which the appending joins again. If
    // the shell could not be started, p is null and the loop is skipped.
    while (p && fgets(buf, sizeof buf, p))
        out += buf;
    *status = p ? pclose(p) : -1;
    return out;
}

// status receives the raw wait status from pclose, not the exit code. Comparing it with 0 is
// enough to tell success from failure, but reading a particular code needs the wait macros.
std::string RunTress(const std::string& args, int* status) {
    return RunCommand(std::string(TRESS_BINARY) + " " + args, status);
}

TEST(CommandLineTest, TheGameAnswersHelpVersionAndRunsHeadlessFrames) {
    int status = 0;
    EXPECT_NE(RunTress("--help", &status).find("--frames"), std::string::npos);
    EXPECT_EQ(status, 0);
    const std::string version = RunTress("--version", &status);
    EXPECT_NE(version.find("tress "), std::string::npos);
    EXPECT_NE(version.find("commit "), std::string::npos) << version;
    EXPECT_EQ(status, 0);
    RunTress("--no-such-option", &status);
    EXPECT_NE(status, 0);
    std::string dir = tress_test::UniqueTempPath("tress-app").string();
    RunTress("--frames 10 --fixed-dt 0.016 --data-dir " + dir, &status);
    EXPECT_EQ(status, 0);
}

TEST(CommandLineTest, PathsTheGameCannotWriteEndTheRunWithOneLine) {
    const std::string dir = ::testing::TempDir() + "tress-unwritable-test";
    // The folder name is the same on every run, so leftovers are removed before the test lays out
    // its own files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the one-byte file is complete
    // before the game starts. It serves as a path that can be neither used as a folder nor given a
    // subfolder.
    std::ofstream(dir + "/file") << "x";
    // Added to the screenshot and pictures cases so that the data folder is usable and the path
    // being tested is what stops the run.
    const std::string data = " --data-dir " + dir + "/data";
    struct Case {
        std::string args;
        std::string said;
    };
    const Case cases[] = {
        {"--frames 2 --screenshot " + dir + "/missing/shot.png" + data, "cannot write screenshot"},
        {"--frames 2 --screenshot " + dir + data, "cannot write screenshot"},  // a folder
        {"--frames 2 --data-dir " + dir + "/file", "cannot use data folder"},
        {"--frames 2 --data-dir " + dir + "/file/sub", "cannot use data folder"},
        // Photos are written as late as a session's end: their folder is checked as early.
        {"--frames 2 --pictures-dir " + dir + "/file" + data, "cannot use pictures folder"},
        {"--frames 2 --pictures-dir " + dir + "/file/sub" + data, "cannot use pictures folder"},
    };
    for (const Case& c : cases) {
        int status = 0;
        const std::string out = RunTress(c.args, &status);
        EXPECT_NE(status, 0) << c.args;
        // Searching backwards from position 0 can match only at the start, so this demands that
        // the output begins with the message. The newline count below then rules out any further
        // line.
        EXPECT_EQ(out.rfind("tress: " + c.said, 0), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    // A refused path must leave no trace: the missing folder is not created on the way, and the
    // file keeps its single byte.
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    EXPECT_EQ(std::filesystem::file_size(dir + "/file"), 1u) << "nothing there was touched";
}

}  // namespace

namespace {

TEST(CommandLineTest, SceneNamesAScene) {
    EXPECT_EQ(app::ParseCommandLine({"--scene", "StartScreen"}).options.scene, "StartScreen");
    EXPECT_EQ(app::ParseCommandLine({"--scene=Salon"}).options.scene, "Salon");
    EXPECT_FALSE(app::ParseCommandLine({"--scene", ""}).error.empty());
    EXPECT_FALSE(app::ParseCommandLine({"--scene"}).error.empty());
}

}  // namespace

namespace {

TEST(CommandLineTest, NamesAreMatchedIgnoringCaseAndStoredAsTheGameSpellsThem) {
    struct Case {
        std::vector<std::string> args;
        // A pointer to member lets one loop check a different option in each case.
        std::string app::Options::*field;
        std::string stored;
    };
    // The stored spelling follows the game's own names, not one rule of case: zara becomes Zara,
    // yet Pako2 becomes pako2. The haircut and sound cases carry a second option because those two
    // are refused when given alone.
    const Case cases[] = {
        {{"--character", "zara"}, &app::Options::character, "Zara"},
        {{"--character=OTTO"}, &app::Options::character, "Otto"},
        {{"--scene", "salon"}, &app::Options::scene, "Salon"},
        {{"--scene", "startSCREEN"}, &app::Options::scene, "StartScreen"},
        {{"--character", "pako", "--haircut", "Pako2"}, &app::Options::haircut, "pako2"},
        {{"--sound-check", "--sound-clip", "sounds/COMB_select"},
         &app::Options::soundClip,
         "Sounds/comb_select"},
    };
    for (const Case& c : cases) {
        const auto parsed = app::ParseCommandLine(c.args);
        EXPECT_EQ(parsed.error, "") << c.args[0];
        EXPECT_EQ(parsed.options.*c.field, c.stored) << c.args[0];
    }
}

TEST(CommandLineTest, AnUnknownNameIsRefusedWithTheNamesThereAre) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> said;
    };
    // Each listed part must occur somewhere in the error, in no fixed order. For characters,
    // scenes and haircuts the parts include names that do exist; for a sound the message points to
    // --sound-check instead.
    const Case cases[] = {
        {{"--character", "Bob"},
         {"no character named 'Bob'", "Pako", "Lumi", "Bo", "Zara", "Otto"}},
        // The name becomes part of resource paths: nothing near a name gets through.
        {{"--character", "../Pako"}, {"no character named '../Pako'"}},
        {{"--character", "Pako/"}, {"no character named"}},
        {{"--scene", "Nowhere"},
         {"no scene named 'Nowhere'", "StartScreen", "Salon", "FirstScene"}},
        {{"--character", "Pako", "--haircut", "pako3"},
         {"no haircut named 'pako3'", "pako2", "zara1"}},
        {{"--sound-check", "--sound-clip", "Sounds/nothing"}, {"no sound named", "--sound-check"}},
    };
    for (const Case& c : cases) {
        const std::string error = app::ParseCommandLine(c.args).error;
        for (const std::string& part : c.said)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(CommandLineTest, AnOptionThatCannotActSaysWhatItNeeds) {
    struct Case {
        std::vector<std::string> args;
        std::string said;  // "" = it can act
    };
    // A haircut needs the salon, which either --character or --scene Salon provides. Naming
    // another scene is refused even with a character: pako2 with Pako passes, but adding
    // FirstScene makes it fail.
    const Case cases[] = {
        {{"--haircut", "pako2"}, "--haircut lays a haircut on the salon's customer"},
        {{"--haircut", "pako2", "--scene", "StartScreen"}, "--haircut"},
        {{"--haircut", "pako2", "--character", "Pako", "--scene", "FirstScene"}, "--haircut"},
        {{"--character", "Lumi", "--scene", "StartScreen"}, "--character opens the salon"},
        {{"--sound-clip", "Sounds/comb_select"}, "--sound-clip chooses the sound of --sound-check"},
        {{"--haircut", "pako2", "--character", "Pako"}, ""},
        {{"--haircut", "zara1", "--scene", "Salon"}, ""},
        {{"--character", "Bo", "--scene", "Salon"}, ""},
    };
    for (const Case& c : cases) {
        const std::string error = app::ParseCommandLine(c.args).error;
        if (c.said.empty())
            EXPECT_EQ(error, "") << c.args[0];
        else
            EXPECT_EQ(error.rfind(c.said, 0), 0u) << error;
    }
}

// A copy of the game where no data folder can be found beside it or on the system.
TEST(CommandLineTest, WithoutItsDataTheGameSaysWhereItLookedInOneLineAndFails) {
    // The binary is copied into a bin folder of its own so that the neighbouring share/tress does
    // not exist, and XDG_DATA_DIRS names a missing folder to close off the system locations. Both
    // places must appear in the message.
    const auto dir = tress_test::UniqueTempPath("tress-no-data");
    std::filesystem::create_directories(dir / "bin");
    std::filesystem::copy_file(TRESS_BINARY, dir / "bin" / "tress");
    int status = 0;
    const std::string out = RunCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_DIRS=/nonexistent SDL_VIDEODRIVER=offscreen "
        "ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 " +
            (dir / "bin" / "tress").string() + " --frames 5 --data-dir " + (dir / "data").string(),
        &status);
    // A process killed by a signal also gives a nonzero status, so the test first asks for a
    // normal exit and then for code 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find((dir / "share" / "tress").string()), std::string::npos) << out;
    EXPECT_NE(out.find("/nonexistent/tress"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

// What a parent sees at a terminal: the stand-ins for the phone's movie, advertising and
// analytics, and the sound library's complaints about a missing sound card, only with --verbose.
TEST(CommandLineTest, ADefaultRunKeepsDebugLinesAndSoundLibraryChatterOut) {
    const std::string dir = tress_test::UniqueTempPath("tress-quiet").string();
    // No ALSOFT_DRIVERS: the sound library looks for a card as it would at home.
    // (The GL driver loaded at run time leaks a little at exit, outside the game's code.)
    const std::string run =
        "env -u ALSOFT_DRIVERS SDL_VIDEODRIVER=offscreen "
        "ASAN_OPTIONS=detect_leaks=0 " +
        std::string(TRESS_BINARY) + " --frames 30 --fixed-dt 0.02 --data-dir " + dir;
    int status = 0;
    std::string out = RunCommand(run, &status);
    EXPECT_EQ(status, 0) << out;
    for (const char* noise : {"Playing movie", "tress debug", "ALSA lib", "AL lib"})
        EXPECT_EQ(out.find(noise), std::string::npos) << noise << " in:\n" << out;
    // Shows that the run did reach its first scene and print something, so the missing noise above
    // is not just empty output.
    EXPECT_NE(out.find("scene StartScreen"), std::string::npos) << out;
    // The same command with one switch added must now print the movie line, which proves that the
    // quiet run held back a message the game does produce.
    out = RunCommand(run + " --verbose", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("tress debug: Playing movie. Clipname: "), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
