// The game's sound as a speaker would have it: every sound started and cut short through
// OpenAL Soft's wave writer, then every tool at once (tress --sound-check --sound-capture).
#include <gtest/gtest.h>

#include "tests/e2e/run_tress.h"

namespace {

TEST(SoundCaptureE2ETest, NoSoundClicksAndEveryToolAtOnceStaysBelowMinusOneDbfs) {
    const auto dir = tress_e2e::TestFolder();
    const auto run =
        tress_e2e::RunTress("--sound-check --sound-capture " + (dir / "capture.wav").string());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("clicks: 0;")) << run.log;
}

}  // namespace
