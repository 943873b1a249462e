// A child's session with the grow-and-shave page and the paint cans, through the real executable
// drawn offscreen and driven by object name: the shaver is picked and run over the left half of
// Pako's head, the grow tonic brings that half back, then the strip pages to the cans and the
// hair is sprayed blue on the left, strawberry on the right and rainbow on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/photobooth/salon_framing.h"
#include "engine/render/texture2d.h"
#include "tests/e2e/run_tress.h"

namespace {

namespace fs = std::filesystem;

// Boxes around Pako's head were measured with the head 1.2 units wide at the view's height 0.8
// (y 523 of an 800-pixel screen); these carry them to where the salon frames the customer now.
struct HeadFrame {
    float scale, centreY;  // pixels per old pixel, and the head centre's screen y
    HeadFrame() {
        const content::SalonFraming f = content::FrameSalon(1280.0f / 800.0f);
        const float pixelsPerUnit = 800.0f / (2.0f * f.viewHalfHeight);
        scale = f.customerScale * pixelsPerUnit / (800.0f / 5.2f);
        centreY = (f.customerAt.y - (f.cameraY - f.viewHalfHeight)) * pixelsPerUnit;
    }
    int X(int x) const { return int(640.0f + float(x - 640) * scale); }
    int Y(int y) const { return int(centreY + float(y - 523) * scale); }
    int D(int d) const { return int(float(d) * scale); }
};
const HeadFrame kHead;

class Session {
public:
    // A quick flick along the strip under the tools: dx < 0 brings the page on the right.
    void Flick(int dx) {
        const int from = dx < 0 ? 700 : 540;
        out_ << frame_ << " down 0 " << from << " 40\n";
        for (int i = 1; i <= 6; ++i)
            out_ << frame_ + i << " move 0 " << from + dx * i / 6 << " 40\n";
        out_ << frame_ + 7 << " up 0 " << from + dx << " 40\n";
        frame_ += 8;
    }
    void Tap(const std::string& object) {
        out_ << frame_ << " tap " << object << '\n';
        frame_ += 10;
    }
    // Back and forth across a box of the screen, one row `step` pixels below the last, as a
    // child rubs a tool over the hair: one finger, down the whole time.
    void Rub(int x0, int x1, int y0, int y1, int step, int passes) {
        int x = x0, y = y1, direction = 1;
        out_ << frame_++ << " down 0 " << x << ' ' << y << '\n';
        for (int pass = 0; pass < passes; ++pass)
            for (y = y1; y >= y0; y -= step) {
                const int to = direction > 0 ? x1 : x0;
                while (x != to) {
                    x = direction > 0 ? std::min(x + 18, to) : std::max(x - 18, to);
                    out_ << frame_++ << " move 0 " << x << ' ' << y << '\n';
                }
                direction = -direction;
            }
        out_ << frame_++ << " up 0 " << x << ' ' << y << '\n';
    }
    void Wait(int frames) { frame_ += frames; }
    void Screenshot(const fs::path& png) {
        out_ << frame_ << " screenshot " << png.string() << '\n';
        frame_ += 2;
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
    int frame_ = 150;  // the customer has walked in and the salon listens
};

std::shared_ptr<engine::Texture2D> ReadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return engine::Texture2D::Decode(bytes);
}

struct Counts {
    int hair = 0, blue = 0, pink = 0, green = 0, yellow = 0;
};

// Pixels of one half of the hair around Pako's head (screen pixels, bottom-left origin).
Counts Count(const engine::Texture2D& shot, bool leftHalf, int yFrom = 430) {
    Counts c;
    // Every other pixel of the box as first measured; the same share of the head's pixels now.
    const int step = std::max(2, kHead.D(2));
    for (int y = kHead.Y(yFrom); y < kHead.Y(680); y += step)
        for (int x = kHead.X(leftHalf ? 440 : 640); x < kHead.X(leftHalf ? 640 : 840); x += step) {
            const engine::Color32 p = shot.GetPixel(x, y);
            const int r = p.r, g = p.g, b = p.b;
            c.hair += r > 90 && r < 200 && r > g + 30 && g > b;  // chestnut, not stubble
            c.blue += b > r + 60 && b > g + 20;
            c.pink += r > 200 && b > 120 && g < 170 && r > g + 60;
            c.green += g > r + 40 && g > b + 20;
            c.yellow += r > 150 && g > 140 && b < 100;  // yellow in the strand's shading
        }
    return c;
}

TEST(ShaveGrowPaintE2ETest, ShaveHalfTheHeadGrowItBackAndPaintItWithTwoCansAndTheRainbow) {
    const fs::path dir = tress_e2e::TestFolder();
    Session s;
    s.Flick(-160);  // to the grow-and-shave page
    s.Wait(40);
    s.Tap("ToolsTable/GrowAndShavePage/Shaver");
    s.Rub(kHead.X(430), kHead.X(640), kHead.Y(430), kHead.Y(660), kHead.D(12), 1);
    s.Wait(30);
    s.Screenshot(dir / "shaved.png");
    s.Tap("ToolsTable/GrowAndShavePage/GrowTonic");
    s.Rub(kHead.X(430), kHead.X(640), kHead.Y(430), kHead.Y(660), kHead.D(12), 2);
    s.Wait(40);
    s.Screenshot(dir / "grown.png");
    s.Flick(160);  // back past the styling page to the cans
    s.Wait(30);
    s.Flick(160);
    s.Wait(50);
    s.Tap("ToolsTable/PaintPage/PaintCanSky");
    s.Rub(kHead.X(430), kHead.X(640), kHead.Y(420), kHead.Y(680), kHead.D(20), 1);
    s.Tap("ToolsTable/PaintPage/PaintCanStrawberry");
    s.Rub(kHead.X(640), kHead.X(850), kHead.Y(420), kHead.Y(680), kHead.D(20), 1);
    s.Tap("ToolsTable/PaintPage/PaintCanRainbow");
    s.Rub(kHead.X(500), kHead.X(780), kHead.Y(560), kHead.Y(680), kHead.D(20), 1);
    s.Wait(30);
    s.Screenshot(dir / "painted.png");
    const std::string script = tress_e2e::WriteScript(dir, s.text());
    auto run = tress_e2e::RunTress("--character Pako --script " + script + " --data-dir " +
                                   (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto shaved = ReadPng(dir / "shaved.png"), grown = ReadPng(dir / "grown.png"),
         painted = ReadPng(dir / "painted.png");
    ASSERT_TRUE(shaved && grown && painted) << run.log;

    const Counts shavedLeft = Count(*shaved, true), shavedRight = Count(*shaved, false);
    const Counts grownLeft = Count(*grown, true), grownRight = Count(*grown, false);
    // Hair rooted on the right may lie across the left half, so the shave takes away much of what
    // shows there, not all of it.
    EXPECT_LT(shavedLeft.hair * 5, grownLeft.hair * 3)
        << "the shaved half is stubble; the tonic brings its hair back: " << shavedLeft.hair
        << " vs " << grownLeft.hair;
    EXPECT_GT(shavedRight.hair, 1000) << "the right half was not touched";
    EXPECT_NEAR(shavedRight.hair, grownRight.hair, 0.1 * shavedRight.hair);

    const Counts left = Count(*painted, true), right = Count(*painted, false);
    const Counts topRight = Count(*painted, false, 600);
    EXPECT_GT(left.blue, 300) << "sky blue on the left";
    EXPECT_GT(right.pink, 200) << "strawberry on the right";
    // Over the strawberry on top, only the rainbow brings green and blue.
    EXPECT_GT(topRight.green, 120) << "the rainbow's green on top";
    EXPECT_GT(topRight.blue, 80) << "and its blue";
    EXPECT_LT(left.hair + right.hair, (grownLeft.hair + grownRight.hair) / 3)
        << "little of the chestnut is left";
}

}  // namespace
