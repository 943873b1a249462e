#pragma once
// Runs the real executable offscreen with a command line, for the end-to-end tests: its exit
// status and everything it logged. A fresh, private folder per test for scripts, shots and data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>

namespace tress_e2e {

struct Run {
    int exitCode = -1;
    std::string log;
    bool Logged(const std::string& fragment) const {
        return log.find(fragment) != std::string::npos;
    }
};

inline Run RunTress(const std::string& args) {
    Run run;
    FILE* p = popen(
        // The GL driver loaded at run time leaks a little at exit, outside the game's code.
        (std::string("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 ") +
         TRESS_BINARY + " " + args + " 2>&1")
            .c_str(),
        "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p))
        run.log += buf;
    const int status = p ? pclose(p) : -1;
    run.exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A folder of its own for the running test, made empty.
inline std::filesystem::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id too: other checkouts on the machine run the same tests at the same time.
    auto dir = std::filesystem::path(::testing::TempDir()) /
               (std::string("tress-") + info->test_suite_name() + "-" + info->name() + "-" +
                std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string WriteScript(const std::filesystem::path& dir, const std::string& text) {
    const auto path = dir / "session.txt";
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace tress_e2e
