// The grown-ups' corner through the real executable: the small button on the start screen, the
// gate (a child's tap fails it, the asked swipe passes it), the settings screen's sound switch,
// and a second launch that stays silent (heard through OpenAL's wave writer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/render/texture2d.h"
#include "run_tress.h"

namespace {

namespace fs = std::filesystem;

// Frames: the start screen is up by ~10, its entries ~70.
constexpr int kTapButton = 120, kGateOpen = 130, kSwipe = 140;

std::string SwipeLines(int frame, const std::string& direction) {
    int dx = 0, dy = 0;
    if (direction == "right") dx = 40;
    if (direction == "left") dx = -40;
    if (direction == "up") dy = 40;
    if (direction == "down") dy = -40;
    std::ostringstream s;
    int ax = 560, ay = 380, bx = 620, by = 320;
    s << frame << " down 0 " << ax << ' ' << ay << '\n'
      << frame << " down 1 " << bx << ' ' << by << '\n';
    for (int i = 1; i <= 6; ++i) {
        ax += dx, ay += dy, bx += dx, by += dy;
        s << frame + i << " move 0 " << ax << ' ' << ay << '\n'
          << frame + i << " move 1 " << bx << ' ' << by << '\n';
    }
    s << frame + 7 << " up 0 " << ax << ' ' << ay << '\n'
      << frame + 7 << " up 1 " << bx << ' ' << by << '\n';
    return s.str();
}

std::string AskedDirection(const std::string& log) {
    const std::string key = "[gate] open, asking for a two-finger swipe ";
    const auto at = log.find(key);
    if (at == std::string::npos) return {};
    const auto end = log.find_first_of(" \n", at + key.size());
    return log.substr(at + key.size(), end - at - key.size());
}

// Peak sample of a 16-bit or float WAV's data, 0 for silence.
double Peak(const fs::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 44) return -1;
    std::size_t data = 12;
    int bits = 16;
    while (data + 8 <= bytes.size()) {
        const std::string id(&bytes[data], 4);
        std::uint32_t len;
        std::memcpy(&len, &bytes[data + 4], 4);
        if (id == "fmt ") std::memcpy(&bits, &bytes[data + 22], 2), bits &= 0xffff;
        if (id == "data") break;
        data += 8 + len;
    }
    data += 8;
    double peak = 0;
    for (std::size_t i = data; i + bits / 8 <= bytes.size(); i += std::size_t(bits / 8)) {
        double v = 0;
        if (bits == 16) {
            std::int16_t s;
            std::memcpy(&s, &bytes[i], 2);
            v = s / 32768.0;
        } else if (bits == 32) {
            float f;
            std::memcpy(&f, &bytes[i], 4);
            v = f;
        } else {
            v = (std::uint8_t(bytes[i]) - 128) / 128.0;
        }
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

TEST(GrownUpsE2ETest, ThroughTheGateTheSoundGoesOffAndTheNextLaunchIsSilent) {
    const fs::path dir = tress_e2e::TestFolder();
    // --verbose: the settings screen's stand-in says, as a debug line, that the gate let it open.
    const std::string common = "--seed 7 --fixed-dt 0.016667 --verbose ";

    // A child taps the button, then taps the card: the gate closes, no settings.
    const std::string open = std::to_string(kTapButton) + " tap GrownUpButton\n" +
                             std::to_string(kGateOpen) + " screenshot " +
                             (dir / "gate.png").string() + "\n";
    auto child = tress_e2e::RunTress(
        common + "--script " +
        tress_e2e::WriteScript(dir, open + std::to_string(kSwipe) + " down 0 640 400\n" +
                                        std::to_string(kSwipe + 1) + " up 0 640 400\n" +
                                        "200 expect scene StartScreen\n") +
        " --data-dir " + (dir / "child").string());
    ASSERT_EQ(child.exitCode, 0) << child.log;
    const std::string direction = AskedDirection(child.log);
    ASSERT_FALSE(direction.empty()) << child.log;
    EXPECT_FALSE(child.Logged("AndroidSettings - ShowSettings")) << "a tap never passes";
    auto gate = engine::Texture2D::Decode([&] {
        std::ifstream in(dir / "gate.png", std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
    }());
    ASSERT_TRUE(gate);
    const auto middle = gate->GetPixel(gate->width() / 2 + 250, gate->height() / 2 - 60);
    EXPECT_GT(int(middle.r) + middle.g + middle.b, 3 * 220) << "the card";
    const auto corner = gate->GetPixel(20, 400);
    EXPECT_LT(corner.b, 140) << "the dimmed start screen";

    // The same session for a grown-up: the same seed asks the same way; they swipe it.
    const fs::path data = dir / "grown-up";
    auto grownUp = tress_e2e::RunTress(
        common + "--script " +
        tress_e2e::WriteScript(dir, open + SwipeLines(kSwipe, direction) +
                                        "200 tap \"SettingsScreen/Toggle sound_enabled\"\n" +
                                        "260 screenshot " + (dir / "settings.png").string() + "\n" +
                                        "262 tap SettingsScreen/SettingsClose\n") +
        " --data-dir " + data.string());
    ASSERT_EQ(grownUp.exitCode, 0) << grownUp.log;
    EXPECT_TRUE(grownUp.Logged("AndroidSettings - ShowSettings")) << grownUp.log;
    EXPECT_TRUE(grownUp.Logged("setting sound_enabled = 0")) << grownUp.log;

    // The next launch, heard through the wave writer: silence, where a fresh install plays.
    auto listen = [&](const fs::path& dataDir, const std::string& name) {
        const fs::path conf = dir / (name + ".conf"), wav = dir / (name + ".wav");
        std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
        // The wave writer is named by the configuration file; a driver chosen by the
        // environment (the suite's null driver) would win over it.
        const char* drivers = std::getenv("ALSOFT_DRIVERS");
        const std::string savedDrivers = drivers ? drivers : "";
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", conf.string().c_str(), 1);
        auto run = tress_e2e::RunTress(common + "--frames 240 --data-dir " + dataDir.string());
        unsetenv("ALSOFT_CONF");
        if (drivers) setenv("ALSOFT_DRIVERS", savedDrivers.c_str(), 1);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        return Peak(wav);
    };
    EXPECT_GT(listen(dir / "fresh", "fresh"), 0.01) << "a fresh install starts with sound";
    EXPECT_EQ(listen(data, "next"), 0.0) << "sound switched off stays off";
}

}  // namespace
