// The whole executable: a scripted session played offscreen, recorded again, and its last frame
// written as a PNG showing the salon.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/texture2d.h"
#include "engine/runtime/input_script.h"
#include "tests/support/temp_path.h"

namespace {

// Runs the binary through the shell and returns its output, with stderr merged in. The status is
// the raw one from pclose, not an exit code: 0 still means success, but on Linux an exit code of 2
// arrives as 512. It is -1 if the pipe could not be opened. The arguments are not quoted, so a
// path with spaces would be split.
std::string RunTress(const std::string& args, int* status) {
    std::string out;
    FILE* p = popen(
        (std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TRESS_BINARY + " " + args + " 2>&1")
            .c_str(),
        "r");
    char buf[512];
    // Reads until the output ends before closing the pipe; a longer line simply arrives in several
    // pieces.
    while (p && fgets(buf, sizeof buf, p))
        out += buf;
    *status = p ? pclose(p) : -1;
    return out;
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ScriptedSessionTest, PlaysRecordsAndScreenshotsTheSalon) {
    const std::string dir = tress_test::UniqueTempPath("tress-scripted").string() + "-";
    const std::string script = dir + "tress-session.txt", again = dir + "tress-again.txt",
                      shot = dir + "tress-shot.png";
    // A picture left from an earlier run must not pass for this one's.
    std::remove(shot.c_str());
    {
        // The inner scope closes the file, so the whole script is on disk before the executable
        // reads it.
        std::ofstream out(script);
        out << "# tap, drag and a key (not Back: that leaves the salon)\n"
               "2 down 0 640 400\n"
               "3 move 0 650.5 410\n"
               "5 up 0 660 420\n"
               "6 key down Space\n"
               "7 key up Space\n"
               "8 scroll 0 -3\n";
    }
    int status = 0;
    std::string log =
        RunTress("--scene Salon --script " + script + " --record " + again + " --screenshot " +
                     shot + " --frames 12 --data-dir " + dir + "tress-e2e",
                 &status);
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("offscreen"), std::string::npos) << log;

    std::vector<engine::ScriptedEvent> played, recorded;
    ASSERT_TRUE(engine::InputScript::Load(script, played));
    ASSERT_TRUE(engine::InputScript::Load(again, recorded));
    // Compares parsed events rather than text, so the comment line does not matter, while the half
    // pixel in 650.5 must survive recording.
    EXPECT_EQ(recorded, played);

    auto png = ReadAll(shot);
    auto image = engine::Texture2D::Decode(png);
    ASSERT_TRUE(image) << log;
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 800);
    // The salon wall along the top (its wallpaper a shade lighter in stripes), the table
    // strip along the bottom.
    const engine::Color32 wall = image->GetPixel(200, 790),
                          peach(engine::Color::FromHex("#F6D6C8"));
    // The peach is 246, 214, 200, so green, for example, may lie between 194 and 234.
    EXPECT_TRUE(std::abs(wall.r - peach.r) <= 20 && std::abs(wall.g - peach.g) <= 20 &&
                std::abs(wall.b - peach.b) <= 20)
        << int(wall.r) << " " << int(wall.g) << " " << int(wall.b);
    const engine::Color32 floor = image->GetPixel(20, 20);
    EXPECT_GT(floor.g, floor.r);
}

}  // namespace
