// Dropped pictures: what the reader accepts and, above all, what it refuses without harm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/picture_reader.h"
#include "engine/resources/picture_writer.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::PictureReader;

// TRESS_FUZZ_CORPUS_DIR is set by the build and must be a string. The tests depend on the names
// and exact contents of the files in its picture_reader folder.
fs::path Seed(const char* name) {
    return fs::path(TRESS_FUZZ_CORPUS_DIR) / "picture_reader" / name;
}

// A fresh folder for one test, deleted with everything in it when the object leaves scope, also
// after a failed ASSERT.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the unique name over the six X characters, so it needs a mutable string,
        // not a literal or a temporary path.
        std::string t = (fs::path(::testing::TempDir()) / "tress-pictures-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        // Removal needs write access to the folder. Errors go to ec because a destructor must not
        // throw; a failed cleanup is ignored.
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};

TEST(PictureReaderTest, DecodesEveryKindOfPictureBottomRowFirst) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& c :
         {Case{"rgba_4x3.png", 4, 3}, Case{"palette_2x2.png", 2, 2}, Case{"grey16_3x2.png", 3, 2},
          Case{"interlaced_5x5.png", 5, 5}, Case{"baseline_16x12.jpg", 16, 12},
          Case{"progressive_24x16.jpg", 24, 16}, Case{"grey_16x12.jpg", 16, 12}}) {
        const engine::PictureResult r = PictureReader::ReadFile(Seed(c.file).string());
        ASSERT_TRUE(r.ok()) << c.file << ": " << r.error;
        EXPECT_EQ(r.picture.width, c.width) << c.file;
        EXPECT_EQ(r.picture.height, c.height) << c.file;
        // One Color32 per pixel is expected whatever the file stores, be it palette entries,
        // 16-bit grey or JPEG data.
        EXPECT_EQ(r.picture.pixels.size(), std::size_t(c.width * c.height)) << c.file;
    }
    const auto rgba = PictureReader::ReadFile(Seed("rgba_4x3.png").string()).picture;
    // With a width of 4, indexes 0 and 3 are the two ends of the bottom row; the second also shows
    // that partial alpha is kept.
    EXPECT_EQ(rgba.pixels[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(rgba.pixels[3], Color32(255, 255, 255, 128));
    const auto palette = PictureReader::ReadFile(Seed("palette_2x2.png").string()).picture;
    // File row 0 is (0, 1): it becomes the top row; entry 1 is transparent blue.
    EXPECT_EQ(palette.pixels[2], Color32(255, 143, 171, 255));
    EXPECT_EQ(palette.pixels[3], Color32(90, 169, 230, 0));
}

TEST(PictureReaderTest, RefusesWhatIsNotASmallRegularPictureFile) {
    TempDir dir;
    const fs::path big = dir.path / "big.png";
    {
        // The real PNG signature makes size the only ground for the expected message. The
        // temporary stream closes at the end of this statement, before the file is resized.
        std::ofstream(big, std::ios::binary) << "\x89PNG\r\n\x1a\n";
        // The limit is 32 * 1024 * 1024 = 33554432 bytes, and the file is one byte longer.
        fs::resize_file(big, (std::uintmax_t(32) << 20) + 1);  // sparse: nothing is written
    }
    const fs::path fifo = dir.path / "pipe.png";
    // Opening a pipe for reading normally blocks until someone writes to it. Nobody does here, so
    // a reader that opened it plainly would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = dir.path / "empty.jpg";
    std::ofstream(empty).close();
    struct Case {
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {Seed("truncated.png").string(), "not a readable PNG"},
        {Seed("huge_header.png").string(), "not a readable PNG"},
        {Seed("text_named.png").string(), "neither a PNG nor a JPEG"},
        {Seed("truncated.jpg").string(), "not a readable JPEG"},
        {dir.path.string(), "not a regular file"},
        {fifo.string(), "not a regular file"},
        {big.string(), "larger than 32 MB"},
        {empty.string(), "empty file"},
        {(dir.path / "missing.png").string(), "cannot open"},
    };
    for (const Case& c : cases) {
        const engine::PictureResult r = PictureReader::ReadFile(c.path);
        EXPECT_FALSE(r.ok()) << c.path;
        // The expected text may stand anywhere in the message, so the reader can add details
        // around it.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
        EXPECT_FALSE(r.picture.valid()) << c.path;
    }
}

TEST(PictureReaderTest, RefusesAPictureWiderThanTheLimitAndScalesDownALargeOne) {
    std::vector<Color32> wide(std::size_t(300) * 2, Color32(90, 169, 230, 255));
    const auto png = engine::PictureWriter::EncodePng(300, 2, wide);
    engine::PictureLimits limits;
    // The width of 300 is over this limit while the height of 2 is not, so one side too long is
    // enough for a refusal.
    limits.maxSide = 256;
    const auto refused = PictureReader::Decode(png, limits);
    EXPECT_NE(refused.error.find("larger than"), std::string::npos) << refused.error;

    // The input limit is raised out of the way, so only the output cap acts: the picture is now
    // shrunk instead of refused.
    limits.maxSide = 8192;
    limits.maxOutputSide = 100;
    const auto scaled = PictureReader::Decode(png, limits);
    ASSERT_TRUE(scaled.ok()) << scaled.error;
    EXPECT_EQ(scaled.picture.width, 100);
    EXPECT_EQ(scaled.picture.height, 1);  // 2 rows of 3 x 3 blocks: at least one row stays
    EXPECT_EQ(scaled.picture.pixels[50], Color32(90, 169, 230, 255));
}

// Reads the whole file into memory; one that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureReaderTest, RefusesAPictureTallerThanTheLimitAsPngAndAsJpeg) {
    engine::PictureLimits limits;
    limits.maxSide = 256;
    std::vector<Color32> tall(std::size_t(2) * 300, Color32(90, 169, 230, 255));
    const auto png = engine::PictureWriter::EncodePng(2, 300, tall);
    // The seed JPEG, 16 x 12, told by its frame header that it is 300 rows tall.
    auto jpeg = Bytes(Seed("baseline_16x12.jpg"));
    // The untouched seed must pass under the same limits, or the later refusal would not prove
    // that the height caused it.
    ASSERT_TRUE(PictureReader::Decode(jpeg, limits).ok());
    std::size_t sof = 0;
    // Looks for FF C0, the baseline frame marker. Two length bytes and one precision byte follow
    // it, then the height at offsets 5 and 6 and the width at 7 and 8, so sof + 8 must stay inside
    // the data.
    while (sof + 8 < jpeg.size() && !(jpeg[sof] == 0xFF && jpeg[sof + 1] == 0xC0))
        ++sof;
    ASSERT_LT(sof + 8, jpeg.size()) << "a baseline frame header";
    // The height is stored high byte first: 300 becomes 1 and 44, as 1 * 256 + 44 = 300. The width
    // stays 16, within the limit.
    jpeg[sof + 5] = 300 >> 8;
    jpeg[sof + 6] = 300 & 0xFF;
    for (const std::vector<std::uint8_t>& bytes : {png, jpeg}) {
        const auto r = PictureReader::Decode(bytes, limits);
        EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
        EXPECT_FALSE(r.picture.valid());
    }
}

TEST(PictureReaderTest, ScalesDownWithinTheOutputCapWhenTheSideDoesNotDivide) {
    engine::PictureLimits limits;
    limits.maxOutputSide = 100;
    // The block size rounds up and the result rounds down: 199 gives blocks of 2 and 99 pixels,
    // 301 gives blocks of 4 and 75. Rounding the block down would leave 199 at full size, over the
    // cap.
    const struct {
        int side, scaled;  // blocks of ceil(side / 100) pixels
    } cases[] = {{100, 100}, {101, 50}, {199, 99}, {301, 75}, {350, 87}, {1000, 100}};
    for (const auto& c : cases) {
        for (const bool wide : {true, false}) {
            // Each length is tried as width and as height. The other side is 3, less than a block
            // for 301, 350 and 1000, and must still leave at least one pixel.
            const int w = wide ? c.side : 3, h = wide ? 3 : c.side;
            std::vector<Color32> px(std::size_t(w) * std::size_t(h), Color32(255, 143, 171, 255));
            const auto r =
                PictureReader::Decode(engine::PictureWriter::EncodePng(w, h, px), limits);
            ASSERT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(wide ? r.picture.width : r.picture.height, c.scaled) << w << " x " << h;
            EXPECT_EQ(r.picture.pixels.back(), Color32(255, 143, 171, 255));
        }
    }
}

TEST(PictureWriterTest, RoundTripsAndNeverReplacesAnExistingPhoto) {
    TempDir dir;
    std::vector<Color32> px = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    const auto png = engine::PictureWriter::EncodePng(2, 2, px);
    // Neither level exists yet, so the writer has to create both folders.
    const fs::path folder = dir.path / "Pictures" / "Tress";
    const auto first = engine::PictureWriter::WriteNewFile(folder.string(), "Tress 1", png);
    // The same name again must succeed under a new name, with a number added before the extension.
    const auto second = engine::PictureWriter::WriteNewFile(folder.string(), "Tress 1", png);
    ASSERT_TRUE(first.ok()) << first.error;
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(fs::path(first.path).filename(), "Tress 1.png");
    EXPECT_EQ(fs::path(second.path).filename(), "Tress 1 (2).png");
    const auto back = PictureReader::ReadFile(second.path);
    ASSERT_TRUE(back.ok()) << back.error;
    // Four different colours make any flip or channel swap between writer and reader visible.
    EXPECT_EQ(back.picture.pixels, px);
}

TEST(PictureWriterTest, AFolderThatCannotTakeFilesIsAnErrorAndLeavesNoFile) {
    TempDir dir;
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    // A plain file where the folder should be: even root cannot create anything below it.
    std::ofstream(dir.path / "Pictures").close();
    const auto blocked =
        engine::PictureWriter::WriteNewFile((dir.path / "Pictures" / "Tress").string(), "a", bytes);
    EXPECT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error.find("cannot create"), std::string::npos) << blocked.error;
    // Root is not held back by permission bits, so this part would fail for it and runs for other
    // users only.
    if (geteuid() != 0) {
        const fs::path readOnly = dir.path / "read-only";
        fs::create_directory(readOnly);
        // Without the write bit no file can be created, while the execute bit still lets
        // fs::exists look inside.
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        const auto r = engine::PictureWriter::WriteNewFile(readOnly.string(), "photo", bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(fs::exists(readOnly / "photo.png"));
    }
}

}  // namespace
