// What each failing step of a save leaves behind: made to fail on purpose, on a full file
// system and past the file-size limit.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/InChild.h"
#include "storage/Files.h"
#include "storage/WriteFault.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FileSizeLimit;
using test_support::InChild;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using Names = std::vector<std::string>;

// Each case runs twice in a fresh folder, once over an existing file and once for a new name, with
// the fault set at one step. The rename is the turning point: a failure up to and including it
// leaves the target as it was, while a failed folder flush is reported although the new content is
// already in place.
TEST(WriteFault, EachFailedStepKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhatFailed) {
    struct Case {
        WriteStep step;
        int error;
        std::string message;
        std::string left;  // the content afterwards: only a failed folder flush comes too late
    };
    // A message is the system's text for the error number followed by the step in brackets, so
    // EACCES at CreateTemporary gives "Permission denied (creating the temporary file)". The error
    // numbers differ between most steps, and where EIO is used twice the brackets tell the two
    // apart.
    const Case cases[] = {
        {WriteStep::CreateTemporary, EACCES, "Permission denied (creating the temporary file)",
         "old content"},
        {WriteStep::Write, ENOSPC, "No space left on device (writing the temporary file)",
         "old content"},
        {WriteStep::SyncFile, EIO, "Input/output error (flushing the temporary file to disk)",
         "old content"},
        {WriteStep::Close, EDQUOT, "Disk quota exceeded (closing the temporary file)",
         "old content"},
        {WriteStep::Rename, EBUSY,
         "Device or resource busy (renaming the temporary file over the file)", "old content"},
        {WriteStep::SyncFolder, EIO, "Input/output error (flushing the folder to disk)",
         "new content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        const std::string path = folder.File("level.zmp");
        WriteBytes(path, "old content");
        const Result replaced =
            WriteFileAtomically(path, "new content", WriteFault{c.step, c.error});
        EXPECT_EQ(replaced.error, c.message);
        EXPECT_EQ(ReadBytes(path), c.left);
        EXPECT_EQ(folder.Names(), Names{"level.zmp"});

        // A new file is not left half made either.
        const Result created =
            WriteFileAtomically(folder.File("new.zmp"), "new content", WriteFault{c.step, c.error});
        EXPECT_EQ(created.error, c.message);
        // Before the rename a new file has no entry under its own name, so only level.zmp remains.
        // After it new.zmp exists, even though the save reports an error.
        const Names expected =
            c.step == WriteStep::SyncFolder ? Names{"level.zmp", "new.zmp"} : Names{"level.zmp"};
        EXPECT_EQ(folder.Names(), expected);
    }
}

TEST(WriteFault, WithoutAFaultTheWriteIsTheOrdinaryOne) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.File("level.zmp"), "text", std::nullopt).ok());
    EXPECT_EQ(ReadBytes(folder.File("level.zmp")), "text");
    EXPECT_EQ(folder.Names(), Names{"level.zmp"});
}

TEST(WriteFault, AFullFileSystemKeepsTheOldFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("disk"));
    const std::vector<std::string> report = InChild([&]() -> std::vector<std::string> {
        const std::string why = test_support::MountSmallFileSystem(folder.File("disk"), "64k");
        if (!why.empty()) {
            return {"skip", why};
        }
        const std::string path = folder.File("disk/level.zmp");
        // Written before the filler takes the space, so the old file already has its blocks and
        // can be read back in full afterwards.
        WriteBytes(path, "old content");
        // Fill every block that is left.
        const int filler = ::open(folder.File("disk/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        // A short write still returns more than 0 and the loop goes on; it stops when a write
        // returns 0 or -1, which is what a full disk gives.
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        const Result result = WriteFileAtomically(path, std::string(16140, 'm'));
        // The report carries plain strings, so the listing is joined into one, with a space after
        // each name. That is why the expected text ends in a space.
        std::string names;
        for (const std::string& name : folder.Names("disk")) {
            names += name + " ";
        }
        return {result.error, ReadBytes(path), names};
    });
    ASSERT_EQ(report.size(), 3u) << report[0];
    if (report[0] == "skip") {
        GTEST_SKIP() << report[1];
    }
    EXPECT_EQ(report[0], "No space left on device (writing the temporary file)");
    EXPECT_EQ(report[1], "old content");
    EXPECT_EQ(report[2], "filler level.zmp ");
}

TEST(WriteFault, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, "old content");
    Result result;
    {
        // The limit lasts only for this block, so the checks below run without it; result is
        // declared outside to outlive it. The 16140 bytes cross the limit of 4096: the system
        // takes the part that fits as a short write, and the next write fails with EFBIG. The save
        // must therefore carry on after a short write to learn of the error, and must not rename
        // the 4096 bytes into place.
        const FileSizeLimit limit(4096);
        result = WriteFileAtomically(path, std::string(16140, 'm'));
    }
    EXPECT_EQ(result.error, "File too large (writing the temporary file)");
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(folder.Names(), Names{"level.zmp"});
}

}  // namespace
}  // namespace zmap
