/*
 * Writes haircut files to a temporary path, runs app::DumpHaircut on them and judges the exit
 * status together with the printed text. A good file must give status 0 and a JSON array of its
 * records; a damaged, missing or empty one, or a folder, must give 1. Both tests go through the
 * Dump helper, which turns output to a FILE* into a string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/dump_haircut.h"
#include "engine/core/log.h"
#include "game/salon/hair_save_data.h"
#include "tests/support/temp_path.h"

namespace {

// Runs the dump into a temporary file and returns what it printed.
std::string Dump(const std::string& path, int& status) {
    std::FILE* out = std::tmpfile();
    status = app::DumpHaircut(path, out);
    std::rewind(out);
    std::string text;
    // fgetc returns an int so that EOF stays distinct from a byte of 0xFF; held in a char, the two
    // could be confused.
    for (int ch; (ch = std::fgetc(out)) != EOF;)
        text.push_back(char(ch));
    std::fclose(out);
    return text;
}

TEST(DumpHaircutTest, PrintsEveryRecordAndFailsOnADamagedFile) {
    const auto path = tress_test::UniqueTempPath("tress-dump-haircut");
    game::HairSaveData d;
    d.name = "Hair1_3";
    d.curlFactor = 0.25f;
    d.length = 0.9f;
    d.p = {{{0, 0}, {0, 0.2f}, {0.1f, 0.4f}, {0.2f, 0.6f}}};
    d.tipColor = {1, 2, 3, 4};
    std::vector<std::uint8_t> bytes;
    d.WriteToBinary(bytes);
    // The unnamed stream closes at the end of the statement, so the bytes are written out before
    // the dump reads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    int status = -1;
    auto json = nlohmann::json::parse(Dump(path.string(), status));
    EXPECT_EQ(status, 0);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["name"], "Hair1_3");
    EXPECT_FLOAT_EQ(json[0]["curlFactor"].get<float>(), 0.25f);
    EXPECT_FLOAT_EQ(json[0]["length"].get<float>(), 0.9f);
    EXPECT_FLOAT_EQ(json[0]["p"][3][1].get<float>(), 0.6f);
    // The alpha of 4 set above is not kept: the colour comes back opaque, with 255.
    EXPECT_EQ(json[0]["tipColor"], nlohmann::json({1, 2, 3, 255}));

    bytes.push_back(0x05);  // a name of five bytes that never come
    // Opening without append replaces the file, which now holds one whole record followed by the
    // stray length byte.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    json = nlohmann::json::parse(Dump(path.string(), status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(json.size(), 1u) << "the whole records are still shown";

    Dump((path.string() + ".missing"), status);
    EXPECT_EQ(status, 1);
    Dump(path.parent_path().string(), status);  // a folder: refused, not an abort
    EXPECT_EQ(status, 1);
    std::filesystem::remove(path);
}

TEST(DumpHaircutTest, AnEmptyFileIsReportedAsEmptyNotAsAHaircutOfNoStrands) {
    const auto path = tress_test::UniqueTempPath("tress-dump-empty");
    std::ofstream(path).close();
    engine::LogCapture log;
    int status = -1;
    EXPECT_EQ(Dump(path.string(), status), "") << "no [] that reads as a haircut";
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(log.Contains("is empty")) << (log.lines().empty() ? "" : log.lines()[0].text);
    std::filesystem::remove(path);
}

}  // namespace
