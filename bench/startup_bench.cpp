// Start-up and exit: the game run for one frame, offscreen, ten times; reports the median time
// from exec to the first frame shown, for the game's first scene and for the salon opened
// directly, the median time from the last frame to the end of the process, and the median
// whole-run wall time. Beside the wall clock, the main thread's own CPU time up to the first
// frame (exec included): on a shared machine the wall clock drifts with the neighbours' load,
// that one far less.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 10;

struct Run {
    double firstFrameMs = -1;  // exec to the first frame shown, by the wall clock
    double mainCpuMs = -1;     // the main thread's CPU time by then
    double exitMs = -1;        // the last frame shown to the end of the process
    double wallMs = 0;
};

// The CPU time the thread has run, from the scheduler's own count.
double ThreadCpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                     "/schedstat");
    double ns = -1;
    return in >> ns ? ns / 1e6 : -1;
}

// Times are taken as the log lines arrive: the frame loop writes one when the first frame has
// been shown and one after the last.
Run RunOnce(const std::string& args) {
    const std::string command =
        "exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
        std::string(TRESS_BINARY) + " " + args + " 2>&1";
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The shell and env exec in place, so the pid is the game's.
    char sh[] = "/bin/sh", c[] = "-c";
    char* argv[] = {sh, c, const_cast<char*>(command.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, sh, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* p = spawned == 0 ? fdopen(out[0], "r") : nullptr;
    if (!p) {
        close(out[0]);
        return run;
    }
    Clock::time_point last{};
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        const std::string line = buf;
        if (run.firstFrameMs < 0 && line.find("first frame shown ") != std::string::npos) {
            run.firstFrameMs = ms(start, Clock::now());
            run.mainCpuMs = ThreadCpuMs(pid);
        }
        if (line.find("last frame shown") != std::string::npos) last = Clock::now();
    }
    fclose(p);
    int status = 0;
    waitpid(pid, &status, 0);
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
    std::vector<double> first, cpu, exit, wall;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            const Run run = RunOnce(full);
            if (run.firstFrameMs < 0 || run.exitMs < 0) {
                state.SkipWithError("the game did not report its first and last frames");
                return;
            }
            first.push_back(run.firstFrameMs);
            if (run.mainCpuMs >= 0) cpu.push_back(run.mainCpuMs);
            exit.push_back(run.exitMs);
            wall.push_back(run.wallMs);
        }
    }
    state.counters["first_frame_ms_median"] = Median(first);
    state.counters["main_thread_cpu_ms_median"] = Median(cpu);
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
