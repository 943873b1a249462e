// Every seed of every fuzz target's corpus, replayed through the target's own entry point, so
// the ordinary suite (and its sanitizer build) sees the hostile files too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/picture_reader_entry.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpusTest, PictureReaderSurvivesEverySeed) {
    const fs::path dir = fs::path(TRESS_FUZZ_CORPUS_DIR) / "picture_reader";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(tress_fuzz::PictureReaderInput(bytes.data(), bytes.size()), 0);
        ++seeds;
    }
    EXPECT_GE(seeds, 8) << "the seed corpus is in place";
}

}  // namespace
