// What each failing step of a save leaves behind: made to fail on purpose, on a full file
// system and past the file-size limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/Files.h"
#include "storage/WriteFault.h"
#include "support/InChild.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FileSizeLimit;
using test_support::InChild;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using Names = std::vector<std::string>;

// Each case injects one error at one step and runs twice, over an existing file and for a new one.
// The message is the system's text for the error followed by the step in brackets: ENOSPC at Write
// gives "No space left on device (writing the temporary file)".
TEST(WriteFault, EachFailedStepKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhatFailed) {
    struct Case {
        WriteStep step;
        int error;
        std::string message;
        std::string left;  // the content afterwards: only a failed folder flush comes too late
    };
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
        // A fresh folder for each case, so that leftovers of one cannot hide or spoil the next.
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
        // The folder is flushed after the rename, so the new file is already in place when that
        // step fails, and the write still reports the error.
        const Names expected =
            c.step == WriteStep::SyncFolder ? Names{"level.zmp", "new.zmp"} : Names{"level.zmp"};
        EXPECT_EQ(folder.Names(), expected);
    }
}

TEST(WriteFault, WithoutAFaultTheWriteIsTheOrdinaryOne) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.File("level.zmp"), "text", std::nullopt).Ok());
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
        // Written before the disk is filled, so the old file already has its space.
        WriteBytes(path, "old content");
        // Fill every block that is left.
        const int filler = ::open(folder.File("disk/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        // Runs until a write stores nothing or fails. A short write near the end still counts as
        // progress, and the next one then finds the disk full.
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        // 16140 bytes need four blocks of 4096, and the filler has left none.
        const Result result = WriteFileAtomically(path, std::string(16140, 'm'));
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
    // The names come in order, each followed by a space, hence the one at the end. A temporary
    // file would appear here as a third name.
    EXPECT_EQ(report[2], "filler level.zmp ");
}

TEST(WriteFault, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, "old content");
    Result result;
    {
        // The limit lies below the 16140 bytes written, so the write fails with part of the
        // content already stored. The inner braces end the limit before the checks.
        const FileSizeLimit limit(4096);
        result = WriteFileAtomically(path, std::string(16140, 'm'));
    }
    EXPECT_EQ(result.error, "File too large (writing the temporary file)");
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(folder.Names(), Names{"level.zmp"});
}

// Whether the folder's file system makes files without a name (O_TMPFILE).
bool MakesUnnamedFiles(const std::string& folder) {
#ifdef O_TMPFILE
    // With O_TMPFILE the path names the folder, and the file made has no entry in it, so closing
    // it is all the cleaning up needed. Any failure counts as not supported.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
#endif
    return false;
}

// Sets the file's modification time that far back.
void Age(const std::string& path, std::chrono::seconds by) {
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - by);
}

// Goes through 2 ways of making the temporary file, 2 starting states and 8 steps, 32 kills in
// all. After each one the folder is inspected, then written to once more to see the leftover go.
TEST(WriteFault, AKillAtAnyStepLeavesNothingReadableByOthersAndTheNextWriteRemovesIt) {
    const WriteStep steps[] = {WriteStep::CreateUnnamed, WriteStep::CreateTemporary,
                               WriteStep::Write,         WriteStep::SyncFile,
                               WriteStep::Name,          WriteStep::Close,
                               WriteStep::Rename,        WriteStep::SyncFolder};
    for (const bool withName : {false, true}) {
        for (const bool replacing : {true, false}) {
            for (const WriteStep step : steps) {
                SCOPED_TRACE(std::string(withName ? "named" : "unnamed") +
                             (replacing ? ", replacing a file" : ", a new file") +
                             ", killed at step " + std::to_string(static_cast<int>(step)));
                TempFolder folder;
                const std::string path = folder.File("level.zmp");
                if (replacing) {
                    WriteBytes(path, "old content");
                    ::chmod(path.c_str(), 0644);
                }
                // The kill strikes a child, so the test itself lives on to look at the folder. The
                // child leaves with _exit, which skips the exit handlers and buffers inherited
                // from the test.
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    ::umask(022);
                    // No error is injected here: the third value asks for the kill and the last
                    // one forces the named way. Some steps belong to one way only, and then the
                    // write runs to its end.
                    WriteFileAtomically(path, "new content", WriteFault{step, 0, true, withName});
                    ::_exit(0);  // the step was not taken this way
                }
                int status = 0;
                // The status is not looked at, because being killed and finishing normally are
                // both expected.
                ASSERT_EQ(::waitpid(child, &status, 0), child);

                // The map is whole, old or new, with its mode.
                Names left = folder.Names();
                const bool mapThere = std::filesystem::exists(path);
                if (mapThere) {
                    const std::string content = ReadBytes(path);
                    // Old content is acceptable only if there was an old file.
                    EXPECT_TRUE(content == "new content" || (replacing && content == "old content"))
                        << content;
                    struct stat map {};
                    ASSERT_EQ(::stat(path.c_str(), &map), 0);
                    // Both origins lead to 0644: the old file was set to it, and a new one gets
                    // 0666 less the child's umask of 022.
                    EXPECT_EQ(map.st_mode & 0777, 0644u);
                    // Takes the map out, so that only leftovers remain to be counted.
                    left.erase(std::find(left.begin(), left.end(), "level.zmp"));
                } else {
                    // A file being replaced must exist at every moment; only a new one may still
                    // be missing.
                    EXPECT_FALSE(replacing);
                }
                // Anything else is one temporary file, for its user's eyes only; it has a name
                // only from the moment the file is complete where the file system can.
                const bool unnamedUntilComplete = !withName && MakesUnnamedFiles(folder.Path());
                // The kill comes before the step is carried out. At Close and Rename the file has
                // its name either way; at Write and SyncFile only if it was made with one. So a
                // kill at Write leaves one file the named way and none the unnamed way. Before
                // creation there is nothing yet, and at SyncFolder the rename has already used the
                // name up.
                const bool named = step == WriteStep::Close || step == WriteStep::Rename ||
                                   (!unnamedUntilComplete &&
                                    (step == WriteStep::Write || step == WriteStep::SyncFile));
                ASSERT_EQ(left.size(), named ? 1u : 0u);
                for (const std::string& name : left) {
                    // rfind from position 0 matches at the start only, so this tests for a prefix.
                    EXPECT_EQ(name.rfind(".zmap-", 0), 0u) << name;
                    struct stat temporary {};
                    ASSERT_EQ(::stat(folder.File(name).c_str(), &temporary), 0);
                    EXPECT_EQ(temporary.st_mode & 0777, 0600u) << name;
                    // Leftovers are removed only once they are over a minute old; without this the
                    // next write would take the file for one in progress and keep it.
                    Age(folder.File(name), std::chrono::seconds(61));
                }
                // The next write in that folder, of any file, removes it.
                ASSERT_TRUE(WriteFileAtomically(folder.File("other.zmp"), "other").Ok());
                const Names afterwards =
                    mapThere ? Names{"level.zmp", "other.zmp"} : Names{"other.zmp"};
                EXPECT_EQ(folder.Names(), afterwards);
            }
        }
    }
}

TEST(WriteFault, AWriteRemovesOnlyItsOwnKindOfTemporaryFileOnceItIsAMinuteOld) {
    TempFolder folder;
    struct Case {
        const char* name;
        bool folderOfThatName;
        std::chrono::seconds age;
        bool removed;
    };
    // What goes is a regular file named .zmap- plus exactly six characters and old enough. The
    // other rows each miss one condition: too young, four characters, eight characters, no leading
    // dot, a folder.
    const Case cases[] = {
        {".zmap-Ab12Cd", false, std::chrono::seconds(61), true},
        {".zmap-Ab12Ce", false, std::chrono::seconds(10), false},  // perhaps a write in progress
        {".zmap-Ab12", false, std::chrono::seconds(61), false},
        {".zmap-Ab12Cdef", false, std::chrono::seconds(61), false},
        {"zmap-Ab12Cd", false, std::chrono::seconds(61), false},
        {".zmap-Ab12Cf", true, std::chrono::seconds(61), false},
    };
    for (const Case& c : cases) {
        if (c.folderOfThatName) {
            std::filesystem::create_directory(folder.File(c.name));
        } else {
            WriteBytes(folder.File(c.name), "someone's");
        }
        // Done after the entry is made, since creating or writing it sets the time to now.
        Age(folder.File(c.name), c.age);
    }
    ASSERT_TRUE(WriteFileAtomically(folder.File("level.zmp"), "map").Ok());
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.File(c.name)), !c.removed) << c.name;
    }
}

TEST(WriteFault, WhereTheUnnamedFileCannotBeNamedTheWriteIsMadeTheNamedWay) {
    // These three errors mean that giving the file a name is not possible here, not that the disk
    // failed, so the write starts over with a named temporary file and succeeds.
    for (const int error : {ENOENT, EPERM, EOPNOTSUPP}) {
        TempFolder folder;
        const std::string path = folder.File("level.zmp");
        EXPECT_TRUE(
            WriteFileAtomically(path, "new content", WriteFault{WriteStep::Name, error}).Ok());
        EXPECT_EQ(ReadBytes(path), "new content");
        EXPECT_EQ(folder.Names(), Names{"level.zmp"});
    }
    // Another failure to name it is the write's failure, and leaves nothing.
    TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, "old content");
    // EIO is not among the errors that lead to the named way, so it reaches the caller and the old
    // file stays.
    const Result failed = WriteFileAtomically(path, "new", WriteFault{WriteStep::Name, EIO});
    EXPECT_EQ(failed.error, "Input/output error (naming the temporary file)");
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(folder.Names(), Names{"level.zmp"});
}

}  // namespace
}  // namespace zmap
