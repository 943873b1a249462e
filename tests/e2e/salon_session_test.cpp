// A whole styling session through the real executable, drawn offscreen: the comb is dragged from
// the table onto the hair, then the curler, straightener and frizz tool are picked and rubbed over
// it, the scissors cut across, and the strip pages on. Each run is compared, pixel by pixel, with
// the same frames of an untouched salon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/texture2d.h"

namespace {

namespace fs = std::filesystem;

// Screen points of the 1280x800 offscreen window, origin at the bottom left.
struct Point {
    int x, y;
};
constexpr Point kComb{215, 170};
// The table's tools, tapped by name wherever the layout puts them.
constexpr const char* kCurler = "ToolsTable/StylingPage/Curler";
constexpr const char* kStraightener = "ToolsTable/StylingPage/Straightener";
constexpr const char* kFrizz = "ToolsTable/StylingPage/FrizzTool";
constexpr const char* kScissors = "ToolsTable/StylingPage/Scissors";

class Script {
public:
    Script& Tap(int frame, const char* object) {
        out_ << frame << " tap " << object << '\n';
        return *this;
    }
    // A straight drag from a to b, one move a frame; returns the frame after the finger lifts.
    int Drag(int frame, Point a, Point b, int steps) {
        out_ << frame << " down 0 " << a.x << ' ' << a.y << '\n';
        for (int i = 1; i <= steps; ++i)
            out_ << frame + i << " move 0 " << a.x + (b.x - a.x) * i / steps << ' '
                 << a.y + (b.y - a.y) * i / steps << '\n';
        out_ << frame + steps + 1 << " up 0 " << b.x << ' ' << b.y << '\n';
        return frame + steps + 2;
    }
    // Back and forth over one spot, as a child rubs a tool over the hair.
    int Rub(int frame, Point c, int frames) {
        out_ << frame << " down 0 " << c.x << ' ' << c.y << '\n';
        for (int i = 1; i <= frames; ++i)
            out_ << frame + i << " move 0 " << c.x + ((i / 4) % 2 ? 30 : -30) << ' ' << c.y << '\n';
        out_ << frame + frames + 1 << " up 0 " << c.x << ' ' << c.y << '\n';
        return frame + frames + 2;
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

std::shared_ptr<engine::Texture2D> RunGame(const std::string& name, const std::string& script,
                                           int frames) {
    const fs::path dir = fs::path(::testing::TempDir()) / "tress-session";
    fs::create_directories(dir);
    const fs::path scriptFile = dir / (name + ".txt"), png = dir / (name + ".png");
    std::ofstream(scriptFile) << script;
    fs::remove(png);
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " +
        std::string(TRESS_BINARY) + " --scene Salon --script " + scriptFile.string() +
        " --screenshot " + png.string() + " --frames " + std::to_string(frames) + " --data-dir " +
        (dir / "data").string() + " > " + (dir / (name + ".log")).string() + " 2>&1";
    if (std::system(command.c_str()) != 0) return nullptr;
    std::ifstream in(png, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return engine::Texture2D::Decode(bytes);
}

// Pixels of the head-and-hair area that differ clearly between two frames.
int ChangedHairPixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    int changed = 0;
    for (int y = 420; y < 680; y += 2) {
        for (int x = 400; x < 880; x += 2) {
            const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    }
    return changed;
}

TEST(SalonSessionE2ETest, TheCombFromTheTableMovesTheDrawnHairThenEveryStylingToolWorks) {
    // The customer has walked in and the dispatcher listens by frame 150.
    Script comb;
    int end = comb.Drag(150, kComb, {470, 520}, 14);
    comb.Drag(end, {470, 520}, {820, 520}, 14);
    const int combFrames = 190;
    auto untouched = RunGame("untouched", "", combFrames);
    auto combed = RunGame("combed", comb.text(), combFrames);
    ASSERT_NE(untouched, nullptr);
    ASSERT_NE(combed, nullptr);
    EXPECT_GT(ChangedHairPixels(*untouched, *combed), 150) << "the combed strands moved on screen";

    Script session;
    end = session.Drag(150, kComb, {470, 520}, 14);
    end = session.Drag(end, {470, 520}, {820, 520}, 14);
    session.Tap(end + 5, kCurler);
    end = session.Rub(end + 12, {760, 520}, 50);
    session.Tap(end + 5, kStraightener);
    end = session.Rub(end + 12, {520, 520}, 30);
    session.Tap(end + 5, kFrizz);
    end = session.Rub(end + 12, {560, 560}, 40);
    session.Tap(end + 5, kScissors);
    end = session.Drag(end + 12, {380, 470}, {900, 470}, 10);
    // A flick along the strip, right to left: the next page comes into view.
    end = session.Drag(end + 10, {700, 40}, {540, 40}, 8);
    const int sessionFrames = end + 90;
    auto styled = RunGame("styled", session.text(), sessionFrames);
    auto plain = RunGame("plain", "", sessionFrames);
    ASSERT_NE(styled, nullptr) << "the session ran to its end and wrote its frame";
    ASSERT_NE(plain, nullptr);
    EXPECT_GT(ChangedHairPixels(*plain, *styled), 300) << "curled, frizzed and cut hair shows";
    // The strip has paged: the styling tools are gone from the middle of the table.
    const engine::Color32 was = plain->GetPixel(640, 155), now = styled->GetPixel(640, 155);
    EXPECT_GT(std::abs(was.r - now.r) + std::abs(was.g - now.g) + std::abs(was.b - now.b), 60);
}

}  // namespace
