// The booth's picture picker through the real executable: on a pictures folder made here (two
// kept photos, two other pictures, a damaged file, one too large, one that is no picture) the
// sheet shows the four pictures in order, a tap on the third makes it the backdrop, and the photo
// taken then is kept with it behind the customer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "booth_script.h"
#include "engine/resources/picture_reader.h"
#include "engine/resources/picture_writer.h"
#include "run_tress.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

constexpr Color32 kRed{230, 40, 40, 255}, kGreen{40, 200, 60, 255}, kYellow{250, 220, 30, 255},
    kBlue{40, 80, 230, 255};

void WritePicture(const fs::path& path, int w, int h, Color32 c, int age) {
    const std::vector<Color32> pixels(std::size_t(w) * std::size_t(h), c);
    const auto bytes = engine::PictureWriter::EncodePng(w, h, pixels);
    ASSERT_FALSE(bytes.empty());
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
}

// Mean x and the count of the pixels near a colour.
struct Found {
    double x = 0;
    int count = 0;
};
Found Find(const engine::Picture& p, Color32 c) {
    Found f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Near(p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)], c)) {
                f.x += x;
                ++f.count;
            }
    if (f.count) f.x /= f.count;
    return f;
}

TEST(PhotoPickerE2ETest, TheSheetShowsThePicturesInOrderAndTheOnePickedIsInTheKeptPhoto) {
    const fs::path dir = tress_e2e::TestFolder();
    const fs::path pictures = dir / "pictures";
    WritePicture(pictures / "Tress" / "Tress 2026-12-01 10-00-00.png", 64, 80, kRed, 900);
    WritePicture(pictures / "Tress" / "Tress 2026-12-02 10-00-00.png", 64, 80, kGreen, 800);
    WritePicture(pictures / "blue.png", 120, 90, kBlue, 200);
    WritePicture(pictures / "Holiday" / "yellow.png", 90, 120, kYellow, 100);
    WritePicture(pictures / "huge.png", 9000, 2, kBlue, 10);  // wider than any picture taken
    std::ofstream(pictures / "letter.jpg") << "Dear grandma, ...";
    {
        std::ifstream in(pictures / "blue.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(pictures / "damaged.png", std::ios::binary) << bytes.substr(0, 60);
    }
    const auto shot = [&](const char* name) { return (dir / name).string(); };
    std::ostringstream s;
    s << tress_e2e::ToTheCameraPage() << "300 tap PhotoRoll\n"
      << "360 screenshot " << shot("sheet.png") << "\n"
      << "370 tap PhotoPickerPicture3\n"
      << "500 tap Camera\n"
      << "560 screenshot " << shot("after.png") << "\n";
    const auto run =
        tress_e2e::RunTress("--scene Salon --script " + tress_e2e::WriteScript(dir, s.str()) +
                            " --frames 600 --data-dir " + (dir / "data").string() +
                            " --pictures-dir " + pictures.string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("picture picker shows 4 of 7 pictures")) << run.log;
    EXPECT_TRUE(run.Logged("backdrop picture from")) << run.log;
    EXPECT_FALSE(run.Logged("letter")) << "no file name is shown or told";

    const auto sheet = engine::PictureReader::ReadFile(shot("sheet.png"));
    ASSERT_TRUE(sheet.ok()) << sheet.error;
    // Kept photos first, newest first, then the others newest first: one row, left to right.
    double lastX = -1;
    for (Color32 c : {kGreen, kRed, kYellow, kBlue}) {
        const Found f = Find(sheet.picture, c);
        EXPECT_GT(f.count, 20000) << "a large thumbnail of each picture";
        EXPECT_GT(f.x, lastX) << "in order";
        lastX = f.x;
    }

    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(pictures / "Tress"))
        if (e.path().filename().string() >= "Tress 2027") kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u) << run.log;
    const auto photo = engine::PictureReader::ReadFile(kept[0].string());
    ASSERT_TRUE(photo.ok()) << photo.error;
    // The backdrop behind the customer is the yellow picture, on both sides of the head.
    const Found yellow = Find(photo.picture, kYellow);
    EXPECT_GT(yellow.count, photo.picture.width * photo.picture.height / 8) << "the backdrop";
    EXPECT_EQ(Find(photo.picture, kBlue).count, 0) << "not another picture";
}

}  // namespace
