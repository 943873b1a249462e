// The way out: once the last frame is shown the process is gone at once, whatever was still
// being made in the background. The one test here that reads a wall clock, because the wait it
// guards is a wall-clock wait (a worker joined at exit) that no game-time test can see.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "tests/e2e/run_tress.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from the "last frame shown" line to the end of the process; -1 without the line.
double ExitMilliseconds(const std::string& args) {
    FILE* p = popen((std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                 "ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 ") +
                     TRESS_BINARY + " " + args + " 2>&1")
                        .c_str(),
                    "r");
    if (!p) return -1;
    Clock::time_point lastFrame{};
    bool seen = false;
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        if (!seen && std::string(buf).find("[platform] last frame shown") != std::string::npos) {
            lastFrame = Clock::now();
            seen = true;
        }
    pclose(p);  // returns once the process has exited
    if (!seen) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - lastFrame).count();
}

TEST(ExitE2ETest, TheProcessEndsWithin50MsOfItsLastFrame) {
    const auto dir = tress_e2e::TestFolder();
    // The salon holds the most: its loops, the customer, the hair atlas. Best of five runs,
    // since the machine is shared and a run may be descheduled at the wrong moment: a wait
    // built into the way out shows in every run.
    for (const char* where : {"--scene Salon", ""}) {
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const double ms =
                ExitMilliseconds(std::string(where) + " --frames 3 --data-dir " + dir.string());
            ASSERT_GE(ms, 0.0) << "no last frame was reported";
            best = std::min(best, ms);
        }
        EXPECT_LT(best, 50.0) << "'" << where << "' took " << best << " ms to exit";
    }
}

}  // namespace
