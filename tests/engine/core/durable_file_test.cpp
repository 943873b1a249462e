#include "engine/core/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_path.h"

namespace {

int gReplaced = 0;

// The browser copies its in-memory files to lasting storage from this hook: it must follow
// every file written, and only those.
TEST(DurableFileTest, TheAfterReplaceHookFollowsEachWrittenFileAndNoFailedOne) {
    const auto dir = tress_test::UniqueTempPath("tress-durable-hook");
    std::filesystem::create_directories(dir);
    gReplaced = 0;
    engine::DurableFile::SetAfterReplace([] { ++gReplaced; });
    EXPECT_TRUE(engine::DurableFile::Replace((dir / "hair.txt").string(), "strands", "[test]"));
    EXPECT_TRUE(engine::DurableFile::Replace((dir / "prefs.json").string(), "{}", "[test]"));
    EXPECT_FALSE(engine::DurableFile::Replace((dir / "missing" / "x").string(), "lost", "[test]"));
    engine::DurableFile::SetAfterReplace(nullptr);
    EXPECT_EQ(gReplaced, 2);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
