// Start-up: the game run for one frame, offscreen, ten times; reports the median time from the
// process start to the first frame shown (the frame loop logs it), for the game's first scene
// and for the salon opened directly, and the median whole-run wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;

// Milliseconds to the first frame, from the run's log; -1 when it did not say.
double RunOnce(const std::string& args, double& wallMs) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(TRESS_BINARY) + " " + args + " 2>&1";
    const auto start = std::chrono::steady_clock::now();
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    pclose(p);
    wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string key = "first frame shown ";
    const auto at = out.find(key);
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + key.size());
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StartUp(benchmark::State& state, const std::string& args) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string full = args + " --frames 1 --fixed-dt 0.016667 --data-dir " +
                             std::string(tmp && *tmp ? tmp : "/tmp") + "/tress-startup-bench";
    std::vector<double> first, wall;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            double w = 0;
            const double ms = RunOnce(full, w);
            if (ms < 0) {
                state.SkipWithError("the game did not report its first frame");
                return;
            }
            first.push_back(ms);
            wall.push_back(w);
        }
    }
    state.counters["first_frame_ms_median"] = Median(first);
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
