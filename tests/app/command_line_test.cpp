/*
 * Checks the command line at two levels: by calling app::ParseCommandLine directly and reading its
 * options and error, and by running the built game through RunTress and judging its exit status
 * and printed text. The parser tests need no process, while the others write only below the test's
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"

namespace {

TEST(CommandLineTest, ParsesKnownOptionsAndRefusesTheRest) {
    // Mixes both spellings, a value as the next argument and a value after an equals sign, in one
    // call.
    auto ok = app::ParseCommandLine({"--frames", "10", "--fixed-dt=0.02", "--seed", "7"});
    EXPECT_TRUE(ok.error.empty());
    EXPECT_EQ(ok.options.frames, 10);
    EXPECT_FLOAT_EQ(ok.options.fixedDt, 0.02f);
    EXPECT_EQ(ok.options.seed, 7u);
    EXPECT_EQ(app::ParseCommandLine({"--seed", "1", "--seed=9"}).options.seed, 9u) << "last wins";

    // In order: an unknown option, a missing value, a word for a number, a negative count, a value
    // that is not a number, a value given to a plain switch, and an empty path.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--frames"},   {"--frames", "ten"}, {"--frames", "-3"},
        {"--fixed-dt", "nan"}, {"--help=yes"}, {"--data-dir="},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(app::ParseCommandLine(args).error.empty()) << args[0];
}

TEST(CommandLineTest, TheCharacterMustBeOneOfTheCast) {
    // The lower-case spelling is accepted but comes back as the cast's own, so later code can use
    // the name as it stands.
    EXPECT_EQ(app::ParseCommandLine({"--character", "zara"}).options.character, "Zara");
    EXPECT_EQ(app::ParseCommandLine({"--character=Otto"}).options.character, "Otto");
    // The name becomes part of resource paths: nothing else gets through.
    for (const char* bad : {"", "Nobody", "../Pako", "Pako_Sounds", "Pako/"})
        EXPECT_FALSE(app::ParseCommandLine({"--character", bad}).error.empty()) << bad;
}

// Runs the game through the shell and returns stdout and stderr together. args is not quoted, so a
// path with spaces would fall apart into several arguments. status receives what pclose reports,
// where 0 means a normal exit with code 0, or -1 if the process could not be started.
std::string RunTress(const std::string& args, int* status) {
    std::string out;
    FILE* p = popen((std::string(TRESS_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buf[512];
    // A line longer than the buffer arrives in pieces, which are joined here again.
    while (p && fgets(buf, sizeof buf, p))
        out += buf;
    *status = p ? pclose(p) : -1;
    return out;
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
    std::string dir = ::testing::TempDir() + "tress-app-test";
    RunTress("--frames 10 --fixed-dt 0.016 --data-dir " + dir, &status);
    EXPECT_EQ(status, 0);
}

TEST(CommandLineTest, PathsTheGameCannotWriteEndTheRunWithOneLine) {
    const std::string dir = ::testing::TempDir() + "tress-unwritable-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // One byte, so the size check at the end can tell whether a run wrote to this file.
    std::ofstream(dir + "/file") << "x";
    const std::string data = " --data-dir " + dir + "/data";
    struct Case {
        std::string args;
        std::string said;
    };
    // The screenshot cases get a usable data folder, so only the screenshot can fail. The last two
    // use a plain file as the data folder and as the parent of one, neither of which can be
    // created.
    const Case cases[] = {
        {"--frames 2 --screenshot " + dir + "/missing/shot.png" + data, "cannot write screenshot"},
        {"--frames 2 --screenshot " + dir + data, "cannot write screenshot"},  // a folder
        {"--frames 2 --data-dir " + dir + "/file", "cannot use data folder"},
        {"--frames 2 --data-dir " + dir + "/file/sub", "cannot use data folder"},
    };
    for (const Case& c : cases) {
        int status = 0;
        const std::string out = RunTress(c.args, &status);
        EXPECT_NE(status, 0) << c.args;
        // Searching backwards from position 0 can match only at the start, so the message must
        // open the output; with exactly one newline it is also the whole output.
        EXPECT_EQ(out.rfind("tress: " + c.said, 0), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    // A failed screenshot must not leave its missing parent folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    EXPECT_EQ(std::filesystem::file_size(dir + "/file"), 1u) << "nothing there was touched";
}

}  // namespace

namespace {

TEST(CommandLineTest, SceneNamesAScene) {
    EXPECT_EQ(app::ParseCommandLine({"--scene", "StartScreen"}).options.scene, "StartScreen");
    EXPECT_EQ(app::ParseCommandLine({"--scene=Salon"}).options.scene, "Salon");
    // An empty name and a missing one are both errors rather than a silent fall back to a default
    // scene.
    EXPECT_FALSE(app::ParseCommandLine({"--scene", ""}).error.empty());
    EXPECT_FALSE(app::ParseCommandLine({"--scene"}).error.empty());
}

}  // namespace
