// The real executable drawing offscreen for a thousand frames keeps its memory flat: the peak of
// a long run, idle or styled, stays close to the peak of a short one. The offscreen swap paces
// nothing, so without the backend's own frame pacing llvmpipe piles up megabytes of queued
// drawing every frame.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs tress with the arguments, its output to a log file; returns its peak RSS in MB, or -1
// when it could not run or did not exit cleanly.
double PeakRssMb(const std::vector<std::string>& args, const fs::path& log) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);
        if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(TRESS_BINARY)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TRESS_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

class MemoryFlatE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("tress-memory-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    double Run(const std::string& name, int frames, const std::string& script = {}) {
        std::vector<std::string> args{
            "--scene",    "Salon",    "--frames",   std::to_string(frames),
            "--fixed-dt", "0.016667", "--data-dir", (dir_ / "data").string()};
        if (!script.empty()) {
            const fs::path file = dir_ / (name + ".txt");
            std::ofstream(file) << script;
            args.insert(args.end(), {"--script", file.string()});
        }
        // The salon itself, not the screens before it.
        args.insert(args.end(), {"--scene", "Salon"});
        const double mb = PeakRssMb(args, dir_ / (name + ".log"));
        std::ifstream log(dir_ / (name + ".log"));
        std::stringstream text;
        text << log.rdbuf();
        log_ = text.str();
        return mb;
    }
    fs::path dir_;
    std::string log_;
};

// A short run's peak holds the window, the GL context, the content and the first frames; a
// long run may add a little (allocator slack, caches warming) but nothing per frame.
constexpr double kAllowedGrowthMb = 48.0;
constexpr int kShortFrames = 60, kLongFrames = 1000;

// A child styling for the whole run: the comb, the curler and the scissors over the hair again
// and again, each tool picked from the table.
std::string StylingScript(int frames) {
    struct Point {
        int x, y;
    };
    constexpr Point kComb{215, 170}, kCurler{428, 160}, kScissors{1070, 155};
    std::ostringstream out;
    auto drag = [&](int frame, Point a, Point b, int steps) {
        out << frame << " down 0 " << a.x << ' ' << a.y << '\n';
        for (int i = 1; i <= steps; ++i)
            out << frame + i << " move 0 " << a.x + (b.x - a.x) * i / steps << ' '
                << a.y + (b.y - a.y) * i / steps << '\n';
        out << frame + steps + 1 << " up 0 " << b.x << ' ' << b.y << '\n';
        return frame + steps + 2;
    };
    auto tap = [&](int frame, Point p) {
        out << frame << " down 0 " << p.x << ' ' << p.y << '\n'
            << frame + 1 << " up 0 " << p.x << ' ' << p.y << '\n';
        return frame + 6;
    };
    // The customer has walked in and the table listens by frame 150.
    int frame = 150;
    while (frame < frames - 120) {
        frame = drag(frame, kComb, {470, 520}, 14);
        frame = drag(frame, {470, 520}, {820, 540}, 20);
        frame = tap(frame + 4, kCurler);
        frame = drag(frame, {760, 520}, {600, 560}, 30);
        frame = tap(frame + 4, kScissors);
        frame = drag(frame, {380, 470}, {900, 470}, 12);
        frame += 10;
    }
    return out.str();
}

TEST_F(MemoryFlatE2ETest, AThousandIdleSalonFramesAndAThousandStyledOnesKeepMemoryFlat) {
    const double start = Run("short", kShortFrames);
    ASSERT_GT(start, 0) << log_;
    const double idle = Run("idle", kLongFrames);
    ASSERT_GT(idle, 0) << log_;
    EXPECT_LT(idle - start, kAllowedGrowthMb) << "idle: " << start << " MB after " << kShortFrames
                                              << " frames, " << idle << " MB after " << kLongFrames;
    const double styled = Run("styled", kLongFrames, StylingScript(kLongFrames));
    ASSERT_GT(styled, 0) << log_;
    EXPECT_LT(styled - start, kAllowedGrowthMb)
        << "styled: " << start << " MB after " << kShortFrames << " frames, " << styled
        << " MB after " << kLongFrames;
}

}  // namespace
