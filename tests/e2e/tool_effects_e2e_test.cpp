// Every tool's effect is plain to see: the real game, drawn offscreen and driven as a child
// does (tap a tool on the table by name, stroke over the hair), on two customers. For each tool
// the hair's part of the screen is compared between the frame before the stroke and a frame
// shortly after the finger lifts (when steam and mist have cleared and the strands have
// settled), and enough of it must have changed.
//
// Changed means a channel moved by more than 38 of 255 (15 %): antialiasing shimmer and the slow
// colour drift of the idle animation stay under it. Enough means more than 7000 pixels of the
// 480 x 380 box round the head (about 4 %: a patch some 85 pixels square, two of a child's
// fingertips on a 1280 x 800 screen). The customer's own movement (breathing, looking about,
// locks settling after the last tool, a new face) changes a few thousand pixels over such a
// gap, so the bar is set well above it; Zara's fuzzy puff changes far more by itself, which is
// why the two customers are Pako (the default mop) and Lumi (long hair).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

constexpr int kBoxLeft = 400, kBoxTop = 40, kBoxWidth = 480, kBoxHeight = 380;  // top-left origin
constexpr int kChannelStep = 38;
constexpr int kMinChanged = 7000;
// Frizz shows as fraying along the locks' edges and stray hairs over the crown: plain to see, but
// fewer pixels than a lock that moves (about 6,800 on Pako), still well above Pako's idle change.
constexpr int kMinChangedByFrizz = 5000;
constexpr int kSettleFrames = 45;  // after the lift, before the second frame

struct Point {
    int x, y;  // screen pixels, bottom-left origin
};

class Session {
public:
    explicit Session(fs::path dir) : dir_(std::move(dir)) {}

    void Line(const std::string& text) { out_ << frame_ << ' ' << text << '\n'; }
    void Wait(int frames) { frame_ += frames; }
    void Stroke(const std::vector<Point>& points) {
        out_ << frame_ << " down 0 " << points[0].x << ' ' << points[0].y << '\n';
        for (std::size_t i = 1; i < points.size(); ++i)
            out_ << ++frame_ << " move 0 " << points[i].x << ' ' << points[i].y << '\n';
        out_ << ++frame_ << " up 0 " << points.back().x << ' ' << points.back().y << '\n';
        frame_ += 2;
    }
    // One quick drag along the strip: to the page on the right (+1) or on the left (-1).
    void Flick(int direction) {
        std::vector<Point> p;
        for (int i = 0; i <= 4; ++i)
            p.push_back({direction > 0 ? 740 - 60 * i : 500 + 60 * i, 40});
        Stroke(p);
        Wait(40);
    }
    std::string Shot(const std::string& name) {
        const std::string file = (dir_ / (name + ".png")).string();
        Line("screenshot " + file);
        Wait(1);
        return file;
    }
    // Chooses the tool (an object path, or "" for one already in the hand), strokes, and names
    // the frames before and after.
    void Tool(const std::string& name, const std::string& path, const std::vector<Point>& stroke) {
        if (!path.empty()) {
            Line("tap " + path);
            Wait(12);
        }
        const std::string before = Shot(name + "_before");
        Stroke(stroke);
        Wait(kSettleFrames);
        pairs.push_back({name, before, Shot(name + "_after")});
    }

    struct Pair {
        std::string tool, before, after;
    };
    std::vector<Pair> pairs;
    std::string text() const { return out_.str(); }

private:
    fs::path dir_;
    std::ostringstream out_;
    int frame_ = 150;  // the customer has walked in and the table listens
};

// Back and forth across the hair along rows (screen y).
std::vector<Point> Rub(std::initializer_list<int> rows, int from = 470, int to = 810,
                       int steps = 16) {
    std::vector<Point> p;
    int k = 0;
    for (int y : rows) {
        for (int i = 0; i <= steps; ++i)
            p.push_back({k % 2 ? to - (to - from) * i / steps : from + (to - from) * i / steps, y});
        ++k;
    }
    return p;
}

// Up and down over the hair along columns (screen x).
std::vector<Point> Comb(std::initializer_list<int> columns, int top = 700, int bottom = 470,
                        int steps = 14) {
    std::vector<Point> p;
    int k = 0;
    for (int x : columns) {
        for (int i = 0; i <= steps; ++i)
            p.push_back({x, k % 2 ? bottom + (top - bottom) * i / steps
                                  : top + (bottom - top) * i / steps});
        ++k;
    }
    return p;
}

// The shower head hangs at the right end of the wash page: taken there, carried up over the
// hair and swayed across it.
std::vector<Point> Shower() {
    std::vector<Point> p;
    for (int i = 0; i <= 20; ++i)
        p.push_back({959 - 319 * i / 20, 150 + 510 * i / 20});
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i <= 30; ++i)
            p.push_back({pass % 2 ? 700 - 8 * i : 460 + 8 * i, 650});
    return p;
}

void WriteSession(Session& s) {
    s.Line("expect scene Salon");
    const std::string S = "ToolsTable/StylingPage/", G = "ToolsTable/GrowAndShavePage/",
                      W = "ToolsTable/WashPage/";
    s.Tool("comb", S + "Comb", Rub({620, 560}));
    s.Tool("curler", S + "Curler", Comb({560, 640, 720}));
    s.Tool("straightener", S + "Straightener", Comb({560, 640, 720}));
    s.Tool("frizz", S + "FrizzTool", Comb({560, 640, 720}));
    s.Tool("scissors", S + "Scissors", Rub({520}, 400, 880, 20));
    s.Flick(1);
    s.Tool("grow", G + "GrowTonic", Comb({500, 780}));
    s.Tool("shaver", G + "Shaver", Rub({650, 610}));
    s.Tool("razor", G + "Razor", Comb({500, 780}, 690, 520));
    s.Flick(1);
    s.Tool("shampoo", W + "Shampoo", Rub({640, 600, 560}));
    s.Tool("shower", "", Shower());
    s.Wait(150);  // the shower head swings back onto its hook
    s.Tool("towel", W + "Towel", Rub({620, 560, 600}));
    s.Tool("dryer", W + "BlowDryer", Rub({640, 600}, 470, 810, 30));
    for (int i = 0; i < 3; ++i)
        s.Flick(-1);
    s.Tool("spray", "ToolsTable/PaintPage/PaintCanSky", Rub({650, 600, 560}));
    s.Wait(2);
}

std::shared_ptr<engine::Texture2D> Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return engine::Texture2D::Decode(bytes);
}

int ChangedPixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    int changed = 0;
    const int h = a.height();
    for (int top = kBoxTop; top < kBoxTop + kBoxHeight; ++top)
        for (int x = kBoxLeft; x < kBoxLeft + kBoxWidth; ++x) {
            const engine::Color32 p = a.GetPixel(x, h - 1 - top), q = b.GetPixel(x, h - 1 - top);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            changed += d > kChannelStep;
        }
    return changed;
}

class ToolEffectsE2ETest : public ::testing::TestWithParam<const char*> {};

TEST_P(ToolEffectsE2ETest, EveryToolChangesEnoughOfTheHairToSee) {
    const fs::path dir = tress_e2e::TestFolder();
    Session s(dir);
    WriteSession(s);
    const auto script = tress_e2e::WriteScript(dir, s.text());
    const auto run = tress_e2e::RunTress(std::string("--character ") + GetParam() + " --script " +
                                         script + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;

    std::string table;
    for (const Session::Pair& p : s.pairs) {
        const auto before = Load(p.before), after = Load(p.after);
        ASSERT_TRUE(before && after) << "no frames for " << p.tool << '\n' << run.log;
        const int changed = ChangedPixels(*before, *after);
        table += p.tool + " " + std::to_string(changed) + ", ";
        EXPECT_GT(changed, p.tool == "frizz" ? kMinChangedByFrizz : kMinChanged)
            << p.tool << " on " << GetParam();
    }
    std::printf("[ tool effects ] %s: %s\n", GetParam(), table.c_str());
}

INSTANTIATE_TEST_SUITE_P(Customers, ToolEffectsE2ETest, ::testing::Values("Pako", "Lumi"));

}  // namespace
