// A wash through the real game, drawn offscreen and driven by object name where a child aims at
// a thing: the strip pages to the wash tools, shampoo is rubbed into the hair, the shower head is
// carried over it and swept across, then the towel and the blow-dryer dry it. The frames show
// the foam come and go and the strands darken under the water and brighten again when dry.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/texture2d.h"
#include "tests/e2e/run_tress.h"

namespace {

namespace fs = std::filesystem;

class WashScript {
public:
    explicit WashScript(fs::path dir) : dir_(std::move(dir)) {}
    int frame = 0;

    void Line(const std::string& text) { out_ << frame << ' ' << text << '\n'; }
    // A raw finger stroke through screen points (pixels, bottom-left origin), one move a frame.
    void Stroke(const std::vector<std::pair<int, int>>& points) {
        out_ << frame << " down 0 " << points[0].first << ' ' << points[0].second << '\n';
        for (std::size_t i = 1; i < points.size(); ++i)
            out_ << frame + int(i) << " move 0 " << points[i].first << ' ' << points[i].second
                 << '\n';
        frame += int(points.size());
        out_ << frame << " up 0 " << points.back().first << ' ' << points.back().second << '\n';
        frame += 2;
    }
    // Back and forth across the hair, rows from the crown down.
    void Rub(int passes, std::vector<int> rows, int fromX = 470, int toX = 810, int steps = 16) {
        std::vector<std::pair<int, int>> points;
        for (int pass = 0; pass < passes; ++pass)
            for (int y : rows)
                for (int i = 0; i <= steps; ++i) {
                    const int x = pass % 2 ? toX + (fromX - toX) * i / steps
                                           : fromX + (toX - fromX) * i / steps;
                    points.emplace_back(x, y);
                }
        Stroke(points);
    }
    std::string Shot(const std::string& name) {
        const std::string file = (dir_ / (name + ".png")).string();
        Line("screenshot " + file);
        return file;
    }
    std::string text() const { return out_.str(); }

private:
    fs::path dir_;
    std::ostringstream out_;
};

std::shared_ptr<engine::Texture2D> Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return engine::Texture2D::Decode(bytes);
}

// What the hair area of a frame (top-left origin rows 130..360, columns 430..850) shows: foam
// pixels (near-white, slightly blue), and how light the light side of the hair is: the 90th
// percentile of the brightness of its brown pixels (wet strands have no light side, and the
// crown they grow from darkens with them).
struct HairLook {
    int foam = 0;
    float lightHair = 0.0f;
    int hairPixels = 0;
};
HairLook Look(const engine::Texture2D& shot) {
    HairLook look;
    std::vector<float> brown;
    const int h = shot.height();
    for (int top = 130; top < 360; top += 2)
        for (int x = 430; x < 850; x += 2) {
            const engine::Color32 p = shot.GetPixel(x, h - 1 - top);
            if (p.r > 235 && p.g > 235 && p.b > 240) ++look.foam;
            // Brown: red over green over blue, clearly, and not skin-light.
            if (p.r > p.g + 12 && p.g > p.b + 4 && p.r < 190)
                brown.push_back(0.299f * p.r + 0.587f * p.g + 0.114f * p.b);
        }
    look.hairPixels = int(brown.size());
    if (!brown.empty()) {
        auto at = brown.begin() + std::ptrdiff_t(brown.size() * 9 / 10);
        std::nth_element(brown.begin(), at, brown.end());
        look.lightHair = *at;
    }
    return look;
}

TEST(WashSessionE2ETest, FoamComesAndGoesAndTheHairDarkensWetAndBrightensDry) {
    const fs::path dir = tress_e2e::TestFolder();
    WashScript s(dir);
    s.frame = 1;
    s.Line("expect scene Salon");
    // The customer has walked in and the dispatcher listens by frame 150.
    s.frame = 150;
    const std::string clean = s.Shot("clean");
    // Two flicks along the strip, left to right: the wash page, with the shampoo in hand.
    s.Stroke({{740, 40}, {680, 40}, {620, 40}, {560, 40}, {500, 40}});
    s.frame += 20;
    s.Stroke({{740, 40}, {680, 40}, {620, 40}, {560, 40}, {500, 40}});
    s.frame += 60;
    s.Line("tap ToolsTable/WashPage/Shampoo");
    s.frame += 10;
    s.Rub(2, {640, 600, 560, 520, 480});
    s.frame += 20;
    const std::string foamed = s.Shot("foamed");

    // The shower head taken from the table (it hangs at the right end of the page), carried up
    // over the hair and swayed over the middle of the head in one stroke: letting go puts it
    // back.
    s.frame += 5;
    std::vector<std::pair<int, int>> shower;
    for (int i = 0; i <= 20; ++i)
        shower.emplace_back(959 - 319 * i / 20, 150 + 510 * i / 20);
    for (int pass = 0; pass < 6; ++pass)
        for (int i = 0; i <= 30; ++i)
            shower.emplace_back(pass % 2 ? 700 - 4 * i : 580 + 4 * i, 660);
    s.Stroke(shower);
    // Taken again once it hangs still, and swept slowly from side to side over the whole mop,
    // so the sides are rinsed and soaked too (water wets only the strands under the head).
    s.frame += 150;
    shower.resize(21);
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i <= 90; ++i)
            shower.emplace_back(pass % 2 ? 820 - 4 * i : 460 + 4 * i, 640);
    s.Stroke(shower);
    s.frame += 30;
    const std::string wet = s.Shot("wet");

    // The towel, then the blow-dryer, until the hair is dry.
    s.frame += 5;
    s.Line("tap ToolsTable/WashPage/Towel");
    s.frame += 10;
    s.Rub(3, {620, 560});
    s.frame += 5;
    s.Line("tap ToolsTable/WashPage/BlowDryer");
    s.frame += 10;
    s.Rub(1, {640}, 560, 720, 45);  // three quarters of a second dries it all
    s.frame += 3;
    const std::string dry = s.Shot("dry");
    s.frame += 5;

    const auto script = tress_e2e::WriteScript(dir, s.text());
    const auto run = tress_e2e::RunTress("--character Pako --script " + script + " --data-dir " +
                                         (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;

    std::vector<HairLook> looks;
    for (const std::string& file : {clean, foamed, wet, dry}) {
        const auto shot = Load(file);
        ASSERT_TRUE(shot) << "no frame in " << file << '\n' << run.log;
        looks.push_back(Look(*shot));
    }
    const HairLook &before = looks[0], &withFoam = looks[1], &rinsed = looks[2], &dried = looks[3];
    EXPECT_GT(withFoam.foam, before.foam + 150) << "foam bubbles on the hair";
    EXPECT_LT(rinsed.foam, before.foam + 60) << "the shower rinsed them off";
    EXPECT_LT(dried.foam, before.foam + 60);
    ASSERT_GT(before.hairPixels, 1000);
    EXPECT_LT(rinsed.lightHair, before.lightHair - 8.0f) << "wet hair is darker";
    EXPECT_GT(dried.lightHair, rinsed.lightHair + 6.0f) << "and light again when dry";
}

}  // namespace
