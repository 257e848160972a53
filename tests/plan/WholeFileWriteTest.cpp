// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plan/WholeFileWrite.h"

namespace vexno {
namespace {

namespace fs = std::filesystem;

// Reads a file byte for byte, with no newline translation, so the contents can be compared
// exactly.
std::string Content(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class WholeFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id, which keeps test processes running at the same
        // time apart. Leftovers from an earlier run are removed first.
        directory_ = fs::path(::testing::TempDir()) / ("whole-file-write-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Only the named files are in the folder: no temporary file was left behind.
    void ExpectOnly(std::initializer_list<std::string> names)
    {
        // Sorted so the comparison ignores directory order. The names passed in must therefore be
        // given in sorted order.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(directory_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, std::vector<std::string>(names));
    }

    fs::path directory_;
};

TEST_F(WholeFileWrite, WritesAndReplacesKeepingModeAndLinks)
{
    const fs::path plan = directory_ / "plan.vexplan";
    // An empty string means success. Otherwise the text says what went wrong.
    EXPECT_EQ(WriteWholeFile(plan, "first"), "");
    EXPECT_EQ(Content(plan), "first");
    ::chmod(plan.c_str(), 0640);
    fs::create_symlink("plan.vexplan", directory_ / "link.vexplan");
    // Writing through the link replaces the target's contents, and the link itself stays a
    // symlink.
    EXPECT_EQ(WriteWholeFile(directory_ / "link.vexplan", "second"), "");
    EXPECT_TRUE(fs::is_symlink(directory_ / "link.vexplan"));
    EXPECT_EQ(Content(plan), "second");
    struct stat status {};
    ASSERT_EQ(::stat(plan.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ExpectOnly({"link.vexplan", "plan.vexplan"});
}

// A full disk, or any write that fails part-way: the kernel's file size
// limit makes the write fail for real, even for root, in a child process.
TEST_F(WholeFileWrite, AFailedWriteLeavesTheOldFileWhole)
{
    const fs::path plan = directory_ / "plan.vexplan";
    // The old file is written before the limit applies, at 3000 bytes, more than the child's
    // 1000-byte limit.
    const std::string old(3000, 'o');
    ASSERT_EQ(WriteWholeFile(plan, old), "");
    const std::string errorPath = (directory_ / "error.txt").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 1000 bytes, so the 5000-byte write fails part-way.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child cannot report to gtest, so it passes the error text to the parent through a
        // file.
        const std::string error = WriteWholeFile(plan, std::string(5000, 'n'));
        std::ofstream(errorPath) << error;  // short enough for the limit
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The text is "cannot write it: " followed by the system's wording for EFBIG.
    EXPECT_EQ(Content(errorPath), "cannot write it: File too large");
    EXPECT_EQ(Content(plan), old);
    // Removed so the next check sees only the plan and no temporary file.
    fs::remove(errorPath);
    ExpectOnly({"plan.vexplan"});
}

TEST_F(WholeFileWrite, RefusesWhatItCannotReplace)
{
    fs::create_directory(directory_ / "folder");
    ASSERT_EQ(::mkfifo((directory_ / "fifo").c_str(), 0600), 0);
    // A folder, a FIFO and a device are all refused before anything is written. A missing parent
    // folder fails when creating the file beside the target.
    EXPECT_EQ(WriteWholeFile(directory_ / "folder", "x"), "cannot write it: it is not a regular file");
    EXPECT_EQ(WriteWholeFile(directory_ / "fifo", "x"), "cannot write it: it is not a regular file");
    EXPECT_EQ(WriteWholeFile(directory_ / "missing" / "plan.vexplan", "x"),
              "cannot create a file next to it: No such file or directory");
    EXPECT_EQ(WriteWholeFile("/dev/null", "x"), "cannot write it: it is not a regular file");
    ExpectOnly({"fifo", "folder"});
}

}  // namespace
}  // namespace vexno
