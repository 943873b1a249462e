// Every reader's seed corpus and crash reproducers, replayed through the fuzz entry points by the
// ordinary suite (and its sanitizer build), so a regression shows without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "tests/fuzz/reader_entries.h"

namespace {

namespace fs = std::filesystem;

TEST(ReaderFuzzCorpusTest, EveryReaderSurvivesEverySeed) {
    // Folder names pair with entry points of one shared signature, so a new reader needs one row
    // here and its own seed folder.
    const struct {
        const char* folder;
        int (*entry)(const std::uint8_t*, std::size_t);
    } readers[] = {
        {"haircut", &tress_fuzz::HaircutInput}, {"input_script", &tress_fuzz::InputScriptInput},
        {"prefs", &tress_fuzz::PrefsInput},     {"wav", &tress_fuzz::WavInput},
        {"font", &tress_fuzz::FontInput},       {"prefs_nested", &tress_fuzz::PrefsNestedInput},
    };
    engine::LogCapture quiet;
    for (const auto& reader : readers) {
        int seeds = 0;
        for (const auto& entry :
             fs::directory_iterator(fs::path(TRESS_FUZZ_CORPUS_DIR) / reader.folder)) {
            const engine::FileRead file = engine::WholeFile::Read(entry.path().string(), "[test]");
            // A seed that cannot be read ends the whole test, while a non-zero result below is
            // recorded and the replay goes on.
            ASSERT_TRUE(file.ok()) << entry.path();
            SCOPED_TRACE(std::string(reader.folder) + "/" + entry.path().filename().string());
            EXPECT_EQ(reader.entry(file.bytes.data(), file.bytes.size()), 0);
            ++seeds;
        }
        // Without this count an empty folder would pass, as the loop would have nothing to check.
        EXPECT_GE(seeds, 4) << reader.folder << ": the seed corpus is in place";
    }
    engine::Prefs::Reload();
    // PrefsInput pointed the process-wide data path at its temporary directory, which must not
    // stay in force for later tests.
    engine::PersistentData::ClearOverride();
}

}  // namespace
