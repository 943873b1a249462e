/*
 * Checks reading a whole file into memory and the escaping of log text. The file tests create real
 * files, a folder and a pipe in a temporary directory, then check that a read yields either the
 * exact bytes or a status, empty bytes and one log line. The escaping test compares Log::Escape
 * with expected text and then confirms that a logged warning comes out the same way.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "tests/support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::FileRead;
using engine::WholeFile;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Initialised when the fixture is constructed, so the path is ready when SetUp creates the
    // folder.
    fs::path dir = tress_test::UniqueTempPath("tress-whole-file");
};

TEST_F(WholeFileTest, ReadsRegularFilesAndRefusesEverythingElseWithOneLine) {
    // The explicit length keeps the zero byte and what follows it. Without it the string would end
    // after "a".
    const std::string bytes("a\0b\xff", 4);
    std::ofstream(dir / "file.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty", std::ios::binary);
    std::ofstream(dir / "big", std::ios::binary) << std::string(100, 'x');
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero below never
    // ends. A reader that didn't check the file type first could hang on the one and read the
    // other up to its limit.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    FileRead read = WholeFile::Read((dir / "file.bin").string(), "[test]");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.text(), bytes);
    // An empty file is a successful read of zero bytes, not a failure.
    EXPECT_TRUE(WholeFile::Read((dir / "empty").string(), "[test]").ok());

    // A path that runs through a regular file, as file.bin/below does, counts as Missing just like
    // an absent name, and only the reason in the log tells them apart.
    const struct {
        std::string path;
        FileRead::Status status;
        const char* why;
    } refused[] = {
        {(dir / "missing").string(), FileRead::Status::Missing, "No such file"},
        {(dir / "file.bin" / "below").string(), FileRead::Status::Missing, "Not a directory"},
        {dir.string(), FileRead::Status::NotAFile, "it is a folder"},
        {(dir / "pipe").string(), FileRead::Status::NotAFile, "not a regular file"},
        {"/dev/zero", FileRead::Status::NotAFile, "not a regular file"},
        {(dir / "big").string(), FileRead::Status::TooLarge, "100 bytes, more than 10"},
        {"", FileRead::Status::Missing, "no path given"},
    };
    for (const auto& c : refused) {
        engine::LogCapture log;
        // The limit of 10 applies to every case, but it decides only the 100-byte file. The others
        // are refused for what they are.
        read = WholeFile::Read(c.path, "[test]", {.limit = 10});
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
        // Stops the test here if no line was logged, since the checks below index the first one.
        ASSERT_EQ(log.lines().size(), 1u) << c.path;
        EXPECT_NE(log.lines()[0].text.find("[test] cannot read '" + c.path + "'"),
                  std::string::npos)
            << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.why), std::string::npos) << log.lines()[0].text;
    }
    engine::LogCapture log;
    EXPECT_EQ(
        WholeFile::Read((dir / "missing").string(), "[test]", {.quietWhenMissing = true}).status,
        FileRead::Status::Missing);
    EXPECT_TRUE(log.lines().empty()) << "an expected absence is not news";
}

TEST(LogEscapeTest, ControlBytesAndBrokenUtf8AreEscapedReadableTextIsNot) {
    // Escaping works byte by byte where UTF-8 breaks. In the broken case c3 needs a continuation
    // byte but "(" follows, so c3 is escaped and "(" is kept. The closing e2 9c lacks its third
    // byte, so both are escaped.
    const struct {
        std::string raw, shown;
    } cases[] = {
        {"plain [tag] 'path/x.txt'", "plain [tag] 'path/x.txt'"},
        {"caf\xc3\xa9 \xe2\x9c\x82", "caf\xc3\xa9 \xe2\x9c\x82"},  // UTF-8 stays
        {"\x1b[2J\x07", "\\x1b[2J\\x07"},                          // terminal controls
        {std::string("a\0b", 3), "a\\x00b"},
        {"line\nnext\tcol\r", "line\\nnext\\tcol\\r"},
        {"\xff\xc3(\xe2\x9c", "\\xff\\xc3(\\xe2\\x9c"},  // broken or cut sequences
        {"\x7f", "\\x7f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Log::Escape(c.raw), c.shown);
        engine::LogCapture log;
        // The raw text goes in, so callers need not escape it themselves.
        engine::Log::Warning(c.raw);
        EXPECT_EQ(log.lines().at(0).text, c.shown) << "every line is written escaped";
    }
}

}  // namespace
