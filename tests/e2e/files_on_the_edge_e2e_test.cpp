// The real executable against files that fight back: a size limit, a full device, a pipe, a
// prefs file nested past reason, a data folder path too long for the system, control characters
// in a path. Each run ends, says why in one line, and leaves nothing cut off.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/run_tress.h"

namespace {

namespace fs = std::filesystem;

struct Limits {
    rlim_t fileBytes = RLIM_INFINITY;
    std::string dataDirFromEnvironment;  // TRESS_DATA_DIR, when not empty
};

// Runs tress with exactly these words (no shell in between), cut off after a minute so that a
// run that hangs on a pipe fails instead of holding the suite.
tress_e2e::Run Spawn(const std::vector<std::string>& args, const Limits& limits = {}) {
    // Everything the child needs is made before the fork: the test process has threads, and
    // between fork and exec only plain system calls are safe.
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0"};
    if (!limits.dataDirFromEnvironment.empty())
        env.push_back("TRESS_DATA_DIR=" + limits.dataDirFromEnvironment);
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("ASAN_OPTIONS=") && !entry.starts_with("TRESS_DATA_DIR="))
            env.emplace_back(entry);
    }
    std::vector<char*> envp, argv{const_cast<char*>(TRESS_BINARY)};
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const rlimit fsize{limits.fileBytes, limits.fileBytes};
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        if (limits.fileBytes != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &fsize);
        ::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it: the game must set its own
        ::execve(TRESS_BINARY, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    tress_e2e::Run run;
    char buf[4096];
    pollfd p{out[0], POLLIN, 0};
    for (int waited = 0; waited < 60000;) {
        if (::poll(&p, 1, 1000) == 0) {
            waited += 1000;
            continue;
        }
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        run.log.append(buf, std::size_t(n));
    }
    ::close(out[0]);
    ::kill(child, SIGKILL);  // no-op when it has ended by itself
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesOnTheEdgeE2eTest, EveryScreenshotOfAFrameIsWrittenAndADeviceIsRefused) {
    const fs::path dir = tress_e2e::TestFolder();
    // A full device of the test's own (the system's would be replaced by a broken check run as
    // root); a pipe where that cannot be made.
    const std::string device = (dir / "full").string();
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) != 0) {
        ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    }
    const std::string script = tress_e2e::WriteScript(
        dir, "2 screenshot " + (dir / "a.png").string() + "\n2 screenshot " +
                 (dir / "b.png").string() + "\n2 screenshot " + device + "\n");
    const auto run = Spawn({"--script", script, "--frames", "4", "--data-dir", (dir / "data")});
    EXPECT_EQ(run.exitCode, 1) << run.log;
    for (const char* shot : {"a.png", "b.png"})
        EXPECT_EQ(Read(dir / shot).substr(0, 4), "\x89PNG") << shot << "\n" << run.log;
    EXPECT_TRUE(run.Logged("cannot write " + device + ": it is not a regular file")) << run.log;
    EXPECT_TRUE(run.Logged("line 3: could not write the screenshot " + device)) << run.log;
    EXPECT_FALSE(run.Logged("wrote " + device)) << run.log;
    EXPECT_FALSE(fs::is_regular_file(device));
}

TEST(FilesOnTheEdgeE2eTest, ASizeLimitOrAPipeStopsTheOutputNotTheGameAndLeavesNoFile) {
    const fs::path dir = tress_e2e::TestFolder();
    const std::string shot = (dir / "shot.png").string();
    // The salon's picture is some 40 KB; 8 KB are allowed (prefs are well under that).
    const auto limited = Spawn({"--screenshot", shot, "--frames", "3", "--data-dir", dir / "data"},
                               {.fileBytes = 8 * 1024});
    EXPECT_EQ(limited.exitCode, 1) << limited.log;
    EXPECT_TRUE(limited.Logged("File too large")) << limited.log;
    EXPECT_TRUE(limited.Logged("ran 3 frames")) << "the game ended as planned\n" << limited.log;
    EXPECT_FALSE(limited.Logged("wrote " + shot)) << limited.log;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"data"})) << "no cut-off shot, no temporary";

    // A pipe nobody reads would hold the game for ever; it is refused before the run.
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const char* option : {"--screenshot", "--record"}) {
        const auto run = Spawn({option, fifo, "--frames", "3", "--data-dir", dir / "data"});
        EXPECT_EQ(run.exitCode, 2) << option << "\n" << run.log;
        EXPECT_TRUE(run.Logged("it is not a regular file")) << option << "\n" << run.log;
    }
}

TEST(FilesOnTheEdgeE2eTest, ADeepPrefsFileOrATooLongDataFolderNeverStopsAStart) {
    const fs::path dir = tress_e2e::TestFolder();
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << "{\"numberOfLaunches\":3,\"deep\":" << std::string(60000, '[') << std::string(60000, ']')
        << "}";
    const auto deep = Spawn({"--frames", "30", "--data-dir", dir / "data"});
    ASSERT_EQ(deep.exitCode, 0) << deep.log.substr(0, 4000);
    const auto prefs = nlohmann::json::parse(Read(dir / "data" / "prefs.json"));
    EXPECT_EQ(prefs["numberOfLaunches"], 4);
    EXPECT_FALSE(prefs.contains("deep"));
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.json.damaged"));

    const auto tooLong =
        Spawn({"--frames", "30"}, {.dataDirFromEnvironment = (dir / std::string(300, 'x'))});
    EXPECT_EQ(tooLong.exitCode, 0) << tooLong.log;
    EXPECT_TRUE(tooLong.Logged("File name too long")) << tooLong.log;
}

TEST(FilesOnTheEdgeE2eTest, ControlCharactersInACommandLineMessageAreShownEscaped) {
    const fs::path dir = tress_e2e::TestFolder();
    const std::string nasty = "a\n\x1b[31m";
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--frames", nasty}, "bad value 'a\\n\\x1b[31m' for --frames"},
        {{"--screenshot", (dir / "missing" / nasty).string()}, "missing/a\\n\\x1b[31m'"},
        {{"--data-dir", (dir / "file" / nasty).string()}, "file/a\\n\\x1b[31m'"},
        {{"--scene", nasty}, "no scene named 'a\\n\\x1b[31m'"},
    };
    std::ofstream(dir / "file").close();
    for (const auto& c : cases) {
        const auto run = Spawn(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_TRUE(run.Logged(c.says)) << c.args[0] << ": " << run.log;
        EXPECT_EQ(run.log.find('\x1b'), std::string::npos) << c.args[0] << ": " << run.log;
    }
}

}  // namespace
