/*
 * Runs the file writers and the reader on real files in a temporary folder, and checks contents,
 * permission bits and reported failures. Every test makes its own folder, so what one leaves
 * behind cannot affect another.
 */
#include "storage/Files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

TEST(WriteFileAtomically, ReplacesTheWholeFileAndKeepsItsMode) {
    TempFolder folder;
    const std::string path = folder.File("map.zmp");
    // The old content is longer than the new, so a write that did not replace the whole file would
    // leave a tail of x.
    WriteBytes(path, std::string(100, 'x'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(path, "short").Ok());

    EXPECT_EQ(ReadBytes(path), "short");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteFileAtomically, APrivateFileIsForItsUserAloneWhateverItReplacesAndTheUmask) {
    TempFolder folder;
    const std::string replaced = folder.File("replaced");
    WriteBytes(replaced, "old");
    ASSERT_EQ(::chmod(replaced.c_str(), 0644), 0);
    // With nothing masked, the 0600 expected below has to come from the write itself. The umask
    // belongs to the whole process, so the old value is kept for restoring.
    const mode_t umask = ::umask(0);
    for (const std::string& path : {replaced, folder.File("new")}) {
        ASSERT_TRUE(WritePrivateFileAtomically(path, "private").Ok()) << path;
        EXPECT_EQ(ReadBytes(path), "private");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << path;
    }
    ::umask(umask);
}

TEST(WriteFileAtomically, FailsWithAMessageIntoAMissingFolder) {
    TempFolder folder;
    const Result result = WriteFileAtomically(folder.File("missing/map.zmp"), "text");
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());
}

TEST(ReadWholeFile, ReadsBytesAndReportsMissingFilesAndFolders) {
    TempFolder folder;
    const std::string path = folder.File("bytes");
    // The length is given because the zero byte would otherwise end the string after "a".
    WriteBytes(path, std::string("a\0b\r\n", 5));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).Ok());
    EXPECT_EQ(bytes, std::string("a\0b\r\n", 5));

    bytes = "untouched";
    EXPECT_FALSE(ReadWholeFile(folder.File("none"), bytes).Ok());
    EXPECT_FALSE(ReadWholeFile(folder.Path(), bytes).Ok());
    // Both failed reads must leave the caller's string as it was.
    EXPECT_EQ(bytes, "untouched");
}

}  // namespace
}  // namespace zmap
