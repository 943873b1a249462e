// Files the game writes: whole under their name or not there at all, whatever the disk says.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/resources/picture_writer.h"
#include "tests/support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::DurableFile;

// A temporary folder that lives as long as the object, so a test that leaves early through a
// failed ASSERT still removes it.
struct Folder {
    fs::path path = tress_test::UniqueTempPath("tress-durable");
    Folder() { fs::create_directories(path); }
    ~Folder() {
        // With an error code, remove_all reports failure instead of throwing, which inside a
        // destructor would end the process.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Lists everything in the folder, so a leftover temporary shows up beside the expected files.
    // Sorted because directory iteration has no set order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The process may write files of at most `bytes` while it lives; the size signal is ignored,
// as the game ignores it, so a write past the limit fails with EFBIG instead of ending us.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The signal is ignored before the limit drops, so there is no moment when a large write
        // could end the process.
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // may raise its soft limit again only up to the hard one.
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Put back after the limit is restored, the reverse of the constructor's order, so the low
        // limit is never in force with the old handler.
        std::signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

TEST(DurableFileTest, AWriteCutShortByTheFileSizeLimitLeavesNoFileAndTheOldOneWhole) {
    Folder dir;
    // 200 KiB against a limit of 64 KiB: the write starts normally and fails partway, rather than
    // at the first byte.
    const std::vector<std::uint8_t> photo(200 * 1024, 0x5a);
    const fs::path prefs = dir.path / "prefs.json";
    // Written before the limit applies, to be the old file that must survive the failed
    // replacement.
    ASSERT_TRUE(DurableFile::Replace(prefs.string(), std::string_view("{\"a\":1}"), "[test]"));
    engine::PictureWriteResult r;
    bool replaced = true;
    engine::LogCapture log;
    {
        // The limit holds for this block only, so the checks below, and any output of the test
        // program, run without it.
        FileSizeLimit limit(64 * 1024);
        r = engine::PictureWriter::WriteNewFile(dir.path.string(), "Tress 1", photo);
        replaced = DurableFile::Replace(prefs.string(), photo, "[test]");
    }
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("File too large"), std::string::npos) << r.error;
    EXPECT_FALSE(replaced);
    // Two writes failed, yet one line is logged in all; the picture writer's failure is also
    // handed back in r.error.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("File too large"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"}) << "no photo, no temporary";
    EXPECT_EQ(Read(prefs), "{\"a\":1}");
}

TEST(DurableFileTest, PhotosNeverTakeATakenNameAndLeaveNoTemporaryBehind) {
    Folder dir;
    std::ofstream(dir.path / "Tress 1.png") << "an older photo";
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    const auto a = engine::PictureWriter::WriteNewFile(dir.path.string(), "Tress 1", bytes);
    const auto b = engine::PictureWriter::WriteNewFile(dir.path.string(), "Tress 1", bytes);
    ASSERT_TRUE(a.ok() && b.ok()) << a.error << b.error;
    // The numbering starts at 2 and skips what exists. The plain name sorts last because a space
    // comes before a full stop.
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"Tress 1 (2).png", "Tress 1 (3).png", "Tress 1.png"}));
    EXPECT_EQ(Read(dir.path / "Tress 1.png"), "an older photo");
    EXPECT_EQ(Read(dir.path / "Tress 1 (3).png"), "\x01\x02\x03");
}

TEST(DurableFileTest, PipesDevicesAndFoldersAreRefusedNotWrittenInto) {
    Folder dir;
    const fs::path fifo = dir.path / "shot.png";
    // Opening a pipe for writing normally blocks until a reader arrives, so the path has to be
    // refused before such an open or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path / "folder.png");
    std::vector<std::string> paths = {fifo.string(), (dir.path / "folder.png").string()};
    // A device of its own, never the system's: a broken check would replace it (root may).
    if (::mknod((dir.path / "full").c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0)
        paths.push_back((dir.path / "full").string());
    // Holds two paths, or three where the process was allowed to create a device node.
    for (const std::string& path : paths) {
        engine::LogCapture log;
        EXPECT_FALSE(DurableFile::Replace(path, std::string_view("png"), "[test]")) << path;
        EXPECT_TRUE(log.Contains("not a regular file") || log.Contains("it is a folder")) << path;
    }
    EXPECT_TRUE(fs::is_fifo(fifo)) << "left as it was";
    // One directory entry for each refused path and nothing more.
    EXPECT_EQ(dir.Names().size(), paths.size()) << "no temporary left";
    if (paths.size() == 3) {
        EXPECT_TRUE(fs::is_character_file(dir.path / "full"));
    }
}

// At namespace scope so the hook's lambda can count without capturing anything.
int gReplaced = 0;

// The browser copies its in-memory files to lasting storage from this hook: it must follow
// every file written, and only those.
TEST(DurableFileTest, TheAfterReplaceHookFollowsEachWrittenFileAndNoFailedOne) {
    Folder folder;
    gReplaced = 0;
    engine::DurableFile::SetAfterReplace([] { ++gReplaced; });
    EXPECT_TRUE(DurableFile::Replace((folder.path / "hair.txt").string(), "strands", "[test]"));
    EXPECT_TRUE(DurableFile::Replace((folder.path / "prefs.json").string(), "{}", "[test]"));
    // A folder standing at the target path makes the third replacement fail, so the count must
    // stay at two.
    fs::create_directory(folder.path / "a-folder");
    EXPECT_FALSE(DurableFile::Replace((folder.path / "a-folder").string(), "lost", "[test]"));
    // The hook is static and would go on running for files written by later tests.
    engine::DurableFile::SetAfterReplace(nullptr);
    EXPECT_EQ(gReplaced, 2);
}

}  // namespace
