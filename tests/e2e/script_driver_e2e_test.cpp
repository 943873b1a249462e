// The script driver through the real executable: object lines, screenshots, scene checks, and
// a run whose lines fail ending with a non-zero exit that names them.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/texture2d.h"
#include "tests/e2e/run_tress.h"

namespace {

using tress_e2e::RunTress;

// A file that cannot be opened gives an empty vector, which still goes to Decode, so callers test
// the returned pointer before using it.
std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return engine::Texture2D::Decode(bytes);
}

TEST(ScriptDriverE2eTest, TapsByNameTakesScreenshotsAndChecksTheScene) {
    const auto dir = tress_e2e::TestFolder();
    // The screenshot falls between the tap at frame 10 and the last check at frame 14, so the
    // picture shows the salon after the tap, and the scene must still be Salon once the file is
    // written.
    const std::string script = tress_e2e::WriteScript(dir,
                                                      "1 expect scene Salon\n"
                                                      "10 tap CameraHolder/Mirror\n"
                                                      "12 screenshot " +
                                                          (dir / "mid.png").string() +
                                                          "\n"
                                                          "14 expect scene Salon\n");
    // No scene is named here; the expect line at frame 1 is what shows that this command starts in
    // the salon.
    auto run =
        RunTress("--character Pako --script " + script + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("scene Salon")) << run.log;
    auto shot = ReadPng(dir / "mid.png");
    ASSERT_TRUE(shot) << run.log;
    EXPECT_EQ(shot->width(), 1280);
    // As the screen shows it: the lamp's soft glow is not see-through in the file.
    int seeThrough = 0;
    // The comparison adds 1 for each pixel that is not fully opaque, so one such pixel is enough
    // to fail the check below.
    for (const engine::Color32& p : shot->GetPixels32())
        seeThrough += p.a != 255;
    EXPECT_EQ(seeThrough, 0);
    // The salon wall at the top left (its wallpaper a shade lighter in stripes).
    const engine::Color32 wall = shot->GetPixel(20, 780), peach(engine::Color::FromHex("#F6D6C8"));
    // Each channel may differ by 20 to allow for the stripes: with red at 0xF6, which is 246,
    // anything from 226 up passes.
    EXPECT_TRUE(std::abs(wall.r - peach.r) <= 20 && std::abs(wall.g - peach.g) <= 20 &&
                std::abs(wall.b - peach.b) <= 20)
        << int(wall.r) << " " << int(wall.g) << " " << int(wall.b);
}

TEST(ScriptDriverE2eTest, FailedLinesAreNamedAndTheRunExitsNonZero) {
    const auto dir = tress_e2e::TestFolder();
    // The parent folder is never created, so writing the screenshot must fail. The same string is
    // used in the script and in the expected message.
    const std::string nowhere = (dir / "no-such-folder" / "shot.png").string();
    const std::string script = tress_e2e::WriteScript(dir,
                                                      "# three bad lines, one good\n"
                                                      "2 tap NoSuchThing\n"
                                                      "3 expect scene Nowhere\n"
                                                      "4 tap CameraHolder/Mirror\n"
                                                      "5 screenshot " +
                                                          nowhere + "\n");
    auto run =
        RunTress("--character Pako --script " + script + " --data-dir " + (dir / "data").string());
    EXPECT_NE(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("line 2: no object 'NoSuchThing'")) << run.log;
    EXPECT_TRUE(run.Logged("line 3: expected scene Nowhere, but Salon is showing")) << run.log;
    EXPECT_FALSE(run.Logged("line 4:")) << run.log;
    EXPECT_TRUE(run.Logged("line 5: could not write the screenshot " + nowhere)) << run.log;
    EXPECT_TRUE(run.Logged("3 script line(s) failed")) << run.log;
}

}  // namespace
