// The grown-ups' corner on a computer without a touch screen, through the real executable: the
// mouse wheel rolled at the gate (as a child rolls it, always the same way, try after try) never
// opens the settings, a tap by name on the hidden button does nothing, and the grown-up's way —
// the card's four spelled-out digits typed, then Enter — does.
#include <gtest/gtest.h>

#include <string>

#include "run_tress.h"

namespace {

// --verbose: the settings being shown is a debug line of the platform stand-in.
const std::string kCommon = "--verbose --seed 7 --fixed-dt 0.016667 ";

// What the gate asked, from its log line: "... swipe <direction> or the code <digits>".
std::string AskedCode(const std::string& log) {
    const std::string key = " or the code ";
    const auto at = log.find(key);
    return at == std::string::npos ? std::string() : log.substr(at + key.size(), 4);
}

std::string Tap(int frame, int x, int y) {
    return std::to_string(frame) + " down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 1) + " up 0 " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

std::string Wheel(int frame) {
    return std::to_string(frame) + " scroll 0 -1\n" + std::to_string(frame + 1) + " scroll 0 -1\n";
}

TEST(GrownUpsDesktopE2ETest, TheWheelNeverOpensTheSettingsTheTypedCodeDoes) {
    const auto dir = tress_e2e::TestFolder();

    // Two tries with the wheel, each ended by a tap on the card, the second after the rest.
    auto wheel = tress_e2e::RunTress(
        kCommon + "--script " +
        tress_e2e::WriteScript(dir, "120 tap GrownUpButton\n" + Wheel(140) + Tap(160, 640, 400) +
                                        "400 tap GrownUpButton\n" + Wheel(420) +
                                        Tap(440, 640, 400) + "500 expect scene StartScreen\n") +
        " --data-dir " + (dir / "wheel").string());
    ASSERT_EQ(wheel.exitCode, 0) << wheel.log;
    const std::string code = AskedCode(wheel.log);
    ASSERT_EQ(code.size(), 4u) << wheel.log;
    EXPECT_FALSE(wheel.Logged("AndroidSettings - ShowSettings")) << wheel.log;

    // While the gate is open its button is hidden: a scripted tap on it fails and opens nothing.
    auto hidden =
        tress_e2e::RunTress(kCommon + "--script " +
                            tress_e2e::WriteScript(dir,
                                                   "120 tap GrownUpButton\n130 tap GrownUpButton\n"
                                                   "140 key down Back\n141 key up Back\n") +
                            " --data-dir " + (dir / "hidden").string());
    EXPECT_EQ(hidden.exitCode, 1) << "the tap on the hidden button is a failed line";
    EXPECT_FALSE(hidden.Logged("AndroidSettings - ShowSettings")) << hidden.log;

    // The grown-up reads the same launch's card and types its digits.
    std::string typed;
    int frame = 140;
    for (char digit : code + "R") {
        const std::string key = digit == 'R' ? "Return" : std::string("Alpha") + digit;
        typed += std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 1) +
                 " key up " + key + "\n";
        frame += 6;
    }
    auto grownUp = tress_e2e::RunTress(
        kCommon + "--script " +
        tress_e2e::WriteScript(dir, "120 tap GrownUpButton\n" + typed +
                                        "220 tap \"SettingsScreen/Toggle sound_enabled\"\n") +
        " --data-dir " + (dir / "grown-up").string());
    ASSERT_EQ(grownUp.exitCode, 0) << grownUp.log;
    EXPECT_TRUE(grownUp.Logged("AndroidSettings - ShowSettings")) << grownUp.log;
    EXPECT_TRUE(grownUp.Logged("setting sound_enabled = 0")) << grownUp.log;
}

}  // namespace

namespace {

std::string SeedOf(const tress_e2e::Run& run) {
    const std::string key = "[app] random seed ";
    const auto at = run.log.find(key);
    return at == std::string::npos
               ? std::string()
               : run.log.substr(at + key.size(), run.log.find('\n', at) - at - key.size());
}

TEST(GrownUpsDesktopE2ETest, EachLaunchIsSeededAnewAndItsRecordingReplaysWithTheSameSeed) {
    const auto dir = tress_e2e::TestFolder();
    const std::string recording = (dir / "recorded.txt").string();
    // The seed is a debug line: --verbose shows it.
    auto first = tress_e2e::RunTress("--verbose --frames 3 --record " + recording + " --data-dir " +
                                     (dir / "a").string());
    auto second = tress_e2e::RunTress("--verbose --frames 3 --data-dir " + (dir / "b").string());
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_FALSE(SeedOf(first).empty()) << first.log;
    EXPECT_NE(SeedOf(first), SeedOf(second)) << "the gate must not ask the same on every launch";
    auto replay = tress_e2e::RunTress("--verbose --script " + recording + " --data-dir " +
                                      (dir / "c").string());
    ASSERT_EQ(replay.exitCode, 0) << replay.log;
    EXPECT_EQ(SeedOf(replay), SeedOf(first));
}

}  // namespace
