// The start screen through the executable: ten round trips from the start screen through the
// portrait of Zara into the salon and home again, by object name, with the memory and the counts
// of objects and lent textures compared between the first visit and the last.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/run_tress.h"

namespace {

struct Visit {
    int objects = 0;
    int lent = 0;
};

// Every "portraits ready at frame F, N objects, T textures lent" line of the log, in order.
std::vector<Visit> Visits(const std::string& log) {
    std::vector<Visit> out;
    const std::string key = "portraits ready at frame ";
    for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
        int frame = 0;
        Visit v;
        if (std::sscanf(log.c_str() + at + key.size(), "%d, %d objects, %d textures lent", &frame,
                        &v.objects, &v.lent) == 3)
            out.push_back(v);
    }
    return out;
}

long MaxRssKb(const std::string& log) {
    const std::size_t at = log.find("maxrss ");
    long kb = -1;
    if (at == std::string::npos || std::sscanf(log.c_str() + at, "maxrss %ld", &kb) != 1) return -1;
    return kb;
}

TEST(StartScreenE2eTest, TenRoundTripsThroughZaraLeaveNoObjectsTexturesOrMemoryBehind) {
    const auto dir = tress_e2e::TestFolder();
    const std::string data = " --data-dir " + (dir / "data").string();
    const std::string script =
        std::string(TRESS_SOURCE_DIR) + "/tests/e2e/sessions/start_screen_round_trips.txt";
    auto timed = [&](int frames) {
        tress_e2e::Run r;
        // A small sanitizer quarantine, so that peak memory counts the game, not freed blocks.
        FILE* p = popen(("env -u DISPLAY -u WAYLAND_DISPLAY "
                         "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=4 "
                         "/usr/bin/time -f 'maxrss %M' " TRESS_BINARY " --script " +
                         script + " --frames " + std::to_string(frames) + data + " 2>&1")
                            .c_str(),
                        "r");
        char buf[512];
        while (p && fgets(buf, sizeof buf, p))
            r.log += buf;
        const int status = p ? pclose(p) : -1;
        r.exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    };
    const auto two = timed(20 + 460 * 2);
    const auto ten = timed(20 + 460 * 10 + 2);
    EXPECT_EQ(ten.exitCode, 0) << ten.log;
    EXPECT_FALSE(ten.Logged("[script] line")) << ten.log;
    EXPECT_EQ(ten.log.find("skipped"), std::string::npos) << "every portrait was made";

    const auto visits = Visits(ten.log);
    ASSERT_EQ(visits.size(), 11u) << ten.log;
    for (std::size_t i = 1; i < visits.size(); ++i) {
        // The street's traffic comes and goes, a few objects either way.
        EXPECT_NEAR(visits[i].objects, visits[1].objects, 6) << "visit " << i;
        EXPECT_EQ(visits[i].lent, visits[1].lent) << "visit " << i;
    }
    const long rssTwo = MaxRssKb(two.log), rssTen = MaxRssKb(ten.log);
    ASSERT_GT(rssTwo, 0) << two.log;
    ASSERT_GT(rssTen, 0) << ten.log;
    EXPECT_LT(rssTen - rssTwo, 24 * 1024)
        << "peak memory of ten trips vs two (kB): " << rssTen << " vs " << rssTwo;
    RecordProperty("maxrss_two_trips_kb", std::to_string(rssTwo));
    RecordProperty("maxrss_ten_trips_kb", std::to_string(rssTen));
    std::printf("peak memory: two trips %ld kB, ten trips %ld kB\n", rssTwo, rssTen);
}

}  // namespace
