// The localisation fuzz target's seed corpus, replayed through its entry point by the ordinary
// suite (and its sanitizer build).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/localization_entry.h"

namespace {

namespace fs = std::filesystem;

TEST(LocalizationFuzzCorpusTest, TheReaderSurvivesEverySeed) {
    const fs::path dir = fs::path(TRESS_FUZZ_CORPUS_DIR) / "localization";
    engine::LogCapture quiet;
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(tress_fuzz::LocalizationInput(bytes.data(), bytes.size()), 0);
        ++seeds;
    }
    EXPECT_GE(seeds, 8) << "the seed corpus is in place";
}

}  // namespace
