// The photo booth through the real executable, drawn offscreen: the table pages to the camera,
// the backdrop changes twice, the shutter is tapped, the printed photo is touched away. The
// frames show the flash, the print over the dimmed salon and the salon again; the photo is kept
// as a PNG that shows what the salon showed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "booth_script.h"
#include "content/photobooth/salon_framing.h"
#include "engine/resources/picture_reader.h"
#include "run_tress.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

// The 1280 x 800 window shows 5.2 world units of height; the rig's origin sits 0.8 above the
// centre of the screen. The photo camera frames the customer as the salon's framing says.
constexpr float kScreenPixelsPerUnit = 800.0f / 5.2f;
const content::SalonFraming kFraming = content::FrameSalon(1280.0f / 800.0f);
const float kPhotoPixelsPerUnit = 384.0f / kFraming.photoHalfHeight;
const float kPhotoCentreY = kFraming.photoAt.y - content::kSalonRigY;  // rig-local

struct RigPoint {
    float x, y;  // rig-local world units
};
Color32 OnScreen(const engine::Picture& p, RigPoint r) {
    const int x = int(std::lround(640.0f + r.x * kScreenPixelsPerUnit));
    const int y = int(std::lround(400.0f + (r.y + 0.8f) * kScreenPixelsPerUnit));
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {};
    return p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)];
}
Color32 InPhoto(const engine::Picture& p, RigPoint r) {
    const int x = int(std::lround(320.0f + r.x * kPhotoPixelsPerUnit));
    const int y = int(std::lround(384.0f + (r.y - kPhotoCentreY) * kPhotoPixelsPerUnit));
    EXPECT_TRUE(x >= 0 && y >= 0 && x < p.width && y < p.height) << "outside the photo";
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {};
    return p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)];
}
Color32 At(const engine::Picture& p, int x, int y) {
    return p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)];
}
int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
bool White(Color32 c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}

engine::Picture Load(const fs::path& png) {
    auto r = engine::PictureReader::ReadFile(png.string());
    EXPECT_TRUE(r.ok()) << png << ": " << r.error;
    return r.picture;
}

std::vector<fs::path> Kept(const fs::path& pictures) {
    std::vector<fs::path> out;
    if (fs::exists(pictures / "Tress"))
        for (const auto& e : fs::directory_iterator(pictures / "Tress"))
            out.push_back(e.path());
    return out;
}

TEST(PhotoBoothE2ETest, BackdropTwiceThenAShotWithItsFlashPrintDimmingAndTheKeptPhoto) {
    const fs::path dir = tress_e2e::TestFolder();
    const auto shot = [&](const char* name) { return (dir / name).string(); };
    std::ostringstream s;
    s << tress_e2e::ToTheCameraPage() << "300 tap Wallpaper\n"
      << "400 tap Wallpaper\n"
      << "500 screenshot " << shot("before.png") << "\n"
      << "510 tap Camera\n"
      << "516 screenshot " << shot("flash.png") << "\n"
      << "640 screenshot " << shot("print.png") << "\n"
      << "760 screenshot " << shot("dimmed.png") << "\n"
      << "800 down 0 640 600\n801 up 0 640 600\n"
      << "900 screenshot " << shot("after.png") << "\n";
    const auto run =
        tress_e2e::RunTress("--scene Salon --script " + tress_e2e::WriteScript(dir, s.str()) +
                            " --frames 910 --data-dir " + (dir / "data").string() +
                            " --pictures-dir " + (dir / "pictures").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("background=\"PhotoBoothBg3\"")) << run.log;

    const auto kept = Kept(dir / "pictures");
    ASSERT_EQ(kept.size(), 1u) << run.log;
    EXPECT_EQ(kept[0].filename().string().rfind("Tress 20", 0), 0u) << kept[0];
    const engine::Picture photo = Load(kept[0]);
    ASSERT_EQ(photo.width, 640);
    ASSERT_EQ(photo.height, 768);

    const engine::Picture before = Load(dir / "before.png"), flash = Load(dir / "flash.png"),
                          print = Load(dir / "print.png"), dimmed = Load(dir / "dimmed.png"),
                          after = Load(dir / "after.png");
    // The photo shows the salon as it was: the chair beside the customer's collar (the head, which
    // pulls a face for the shot, is kept out of it) and the third wallpaper either side of the hair
    // (under the valance, which is the salon's and not the photo's).
    for (RigPoint p : {RigPoint{0.9f, -1.45f}, RigPoint{-2.1f, 0.2f}, RigPoint{2.1f, 0.2f},
                       RigPoint{-2.0f, -0.3f}}) {
        EXPECT_LT(Distance(InPhoto(photo, p), OnScreen(before, p)), 30)
            << "rig point " << p.x << "," << p.y;
    }
    EXPECT_TRUE(White(At(flash, 640, 400)) && White(At(flash, 20, 780))) << "all white";
    // The print: its white strip under the picture, and the picture is the kept photo.
    const int strip = int(400 + 0.05f * kScreenPixelsPerUnit - 1.75f * kScreenPixelsPerUnit);
    EXPECT_TRUE(White(At(print, 640, strip))) << "the print's white border";
    // A quarter of the picture's height under its middle (the cape, where colour is flat): the
    // print stands tilted 3 degrees, its picture 3 units tall.
    const float below = 0.25f * 3.0f * kScreenPixelsPerUnit;
    const int printX = int(std::lround(640.0f + below * std::sin(glm::radians(3.0f))));
    const int printY = int(std::lround(408.0f - below * std::cos(glm::radians(3.0f))));
    const float photoBelow = 0.25f * 2.0f * kFraming.photoHalfHeight;
    EXPECT_LT(
        Distance(At(print, printX, printY), InPhoto(photo, {0.0f, kPhotoCentreY - photoBelow})), 40)
        << "the print shows the photo";
    // Dimmed behind the print, the print itself as bright as ever.
    const Color32 curtain = OnScreen(before, {-3.0f, 1.0f}), dim = OnScreen(dimmed, {-3.0f, 1.0f});
    EXPECT_LT(dim.r, curtain.r * 0.6f) << "the salon is dimmed";
    EXPECT_TRUE(White(At(dimmed, 640, strip))) << "the print is not dimmed";
    // Touched away: the salon again, as before the shot.
    EXPECT_LT(Distance(At(after, 640, strip), At(before, 640, strip)), 20);
    EXPECT_LT(Distance(OnScreen(after, {-3.0f, 1.0f}), curtain), 12);
}

TEST(PhotoBoothE2ETest, NothingIsKeptWhenSavingIsOffOrTheFolderCannotTakeIt) {
    const fs::path dir = tress_e2e::TestFolder();
    const std::string script = tress_e2e::ToTheCameraPage() + "300 tap Camera\n";
    fs::create_directories(dir / "off");
    std::ofstream(dir / "off" / "prefs.json") << "{\"save_snapshots_enabled\": 0}";
    const auto off =
        tress_e2e::RunTress("--scene Salon --script " + tress_e2e::WriteScript(dir, script) +
                            " --frames 340 --data-dir " + (dir / "off").string() +
                            " --pictures-dir " + (dir / "pictures").string());
    ASSERT_EQ(off.exitCode, 0) << off.log;
    EXPECT_TRUE(off.Logged("Character Screenshot Taken")) << "the shot was taken";
    EXPECT_TRUE(Kept(dir / "pictures").empty());

    // A pictures folder the start accepts, with a file where the game's own Tress/ should be
    // (a pictures folder that is itself a file is refused before the run).
    fs::create_directories(dir / "blocked");
    std::ofstream(dir / "blocked" / "Tress").close();
    const auto blocked =
        tress_e2e::RunTress("--scene Salon --script " + tress_e2e::WriteScript(dir, script) +
                            " --frames 340 --data-dir " + (dir / "data").string() +
                            " --pictures-dir " + (dir / "blocked").string());
    ASSERT_EQ(blocked.exitCode, 0) << blocked.log;
    EXPECT_TRUE(blocked.Logged("ran 340 frames")) << "the game went on";
    EXPECT_TRUE(blocked.Logged("[photobooth] photo not kept")) << blocked.log;
}

// Pixels of a picture's rectangle [x0, x1) x [y0, y1) within `reach` of a hair colour.
int HairPixels(const engine::Picture& p, Color32 hair, int reach, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += Distance(At(p, x, y), hair) < reach ? 1 : 0;
    return n;
}

// The kept photo shows the customer's hair whole, the widest heads of hair among them: none of
// it at the photo's left, right or top edge, where the backdrop shows instead.
TEST(PhotoBoothE2ETest, TheKeptPhotoShowsTheWholeHair) {
    struct Customer {
        const char* name;
        Color32 hair;
    };
    for (const Customer c :
         {Customer{"Pako", {0x8A, 0x4B, 0x2A}}, Customer{"Zara", {0xD9, 0x66, 0x3B}}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = tress_e2e::TestFolder() / c.name;
        fs::create_directories(dir);
        const auto run = tress_e2e::RunTress(
            "--scene Salon --character " + std::string(c.name) + " --script " +
            tress_e2e::WriteScript(dir, tress_e2e::ToTheCameraPage() + "300 tap Camera\n") +
            " --frames 340 --data-dir " + (dir / "data").string() + " --pictures-dir " +
            (dir / "pictures").string());
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const auto kept = Kept(dir / "pictures");
        ASSERT_EQ(kept.size(), 1u) << run.log;
        const engine::Picture photo = Load(kept[0]);
        ASSERT_EQ(photo.width, 640);
        const int w = photo.width, h = photo.height, band = w / 50;
        const int reach = 90;
        EXPECT_GT(HairPixels(photo, c.hair, reach, 0, 0, w, h), w * h / 20) << "the hair is there";
        EXPECT_EQ(HairPixels(photo, c.hair, reach, 0, 0, band, h), 0) << "the left edge";
        EXPECT_EQ(HairPixels(photo, c.hair, reach, w - band, 0, w, h), 0) << "the right edge";
        EXPECT_EQ(HairPixels(photo, c.hair, reach, 0, h - band, w, h), 0) << "the top edge";
    }
}

}  // namespace
