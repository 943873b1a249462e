// Start-up and exit: the game run for one frame, offscreen, ten times; reports the median time
// from exec to the first frame shown, for the game's first scene and for the salon opened
// directly, the median time from the last frame to the end of the process, and the median
// whole-run wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;

struct Run {
    double firstFrameMs = -1;  // exec to the first frame shown, by the wall clock
    double exitMs = -1;        // the last frame shown to the end of the process
    double wallMs = 0;
};

// Times are taken as the log lines arrive: the frame loop writes one when the first frame has
// been shown and one after the last.
Run RunOnce(const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(TRESS_BINARY) + " " + args + " 2>&1";
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    Run run;
    const auto start = Clock::now();
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    Clock::time_point last{};
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        const std::string line = buf;
        if (run.firstFrameMs < 0 && line.find("first frame shown ") != std::string::npos)
            run.firstFrameMs = ms(start, Clock::now());
        if (line.find("last frame shown") != std::string::npos) last = Clock::now();
    }
    pclose(p);
    const auto end = Clock::now();
    run.wallMs = ms(start, end);
    if (last != Clock::time_point{}) run.exitMs = ms(last, end);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StartUp(benchmark::State& state, const std::string& args) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string full = args + " --frames 1 --fixed-dt 0.016667 --data-dir " +
                             std::string(tmp && *tmp ? tmp : "/tmp") + "/tress-startup-bench";
    std::vector<double> first, exit, wall;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            const Run run = RunOnce(full);
            if (run.firstFrameMs < 0 || run.exitMs < 0) {
                state.SkipWithError("the game did not report its first and last frames");
                return;
            }
            first.push_back(run.firstFrameMs);
            exit.push_back(run.exitMs);
            wall.push_back(run.wallMs);
        }
    }
    state.counters["first_frame_ms_median"] = Median(first);
    state.counters["exit_ms_median"] = Median(exit);
    state.counters["wall_ms_median"] = Median(wall);
}

void BM_StartUpToTheFirstScene(benchmark::State& state) {
    StartUp(state, "");
}
BENCHMARK(BM_StartUpToTheFirstScene)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpStraightIntoTheSalon(benchmark::State& state) {
    StartUp(state, "--scene Salon");
}
BENCHMARK(BM_StartUpStraightIntoTheSalon)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
