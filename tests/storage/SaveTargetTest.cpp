// Where a save goes and what it refuses to replace.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/Files.h"
#include "support/InChild.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::InChild;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using Names = std::vector<std::string>;

// symlink_status looks at the link itself; status would follow it and report the target's type.
bool IsLink(const std::string& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

TEST(WriteFileAtomically, WritesThroughLinksAndKeepsThem) {
    TempFolder folder;
    std::filesystem::create_directories(folder.File("maps/real"));
    WriteBytes(folder.File("maps/real/level.zmp"), "old");
    // A mode unlike the usual 0644 or a private 0600, so the check below shows that it was carried
    // over from the old file.
    ASSERT_EQ(::chmod(folder.File("maps/real/level.zmp").c_str(), 0640), 0);
    // A chain: an absolute link to a relative one, which the system reads from its own folder.
    std::filesystem::create_symlink("real/level.zmp", folder.File("maps/relative"));
    std::filesystem::create_symlink(folder.File("maps/relative"), folder.File("level.zmp"));

    // The write has to follow both links, level.zmp to maps/relative to maps/real/level.zmp.
    // Renaming over the path as given would put a plain file in place of the first link and leave
    // the real map old.
    ASSERT_TRUE(WriteFileAtomically(folder.File("level.zmp"), "new").Ok());
    EXPECT_TRUE(IsLink(folder.File("level.zmp")));
    EXPECT_TRUE(IsLink(folder.File("maps/relative")));
    EXPECT_EQ(ReadBytes(folder.File("maps/real/level.zmp")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("maps/real/level.zmp").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // The three listings cover each folder on the way, so a temporary file forgotten beside a link
    // or beside the target would show up.
    EXPECT_EQ(folder.Names(), (Names{"level.zmp", "maps"}));
    EXPECT_EQ(folder.Names("maps"), (Names{"real", "relative"}));
    EXPECT_EQ(folder.Names("maps/real"), Names{"level.zmp"});

    // A link to a file that does not exist yet creates the file, and stays a link.
    std::filesystem::create_symlink("maps/real/new.zmp", folder.File("new.zmp"));
    ASSERT_TRUE(WriteFileAtomically(folder.File("new.zmp"), "created").Ok());
    EXPECT_TRUE(IsLink(folder.File("new.zmp")));
    EXPECT_EQ(ReadBytes(folder.File("maps/real/new.zmp")), "created");
}

TEST(WriteFileAtomically, WritesTheTemporaryFileBesideTheLinkedFile) {
    // The linked file lies on another file system: a temporary file beside the link could not
    // be renamed over it.
    TempFolder folder;
    std::filesystem::create_directory(folder.File("other"));
    // The child hands its findings back as strings and the checks are made on them afterwards:
    // either "skip" with a reason, or the write's error and the content then found.
    const std::vector<std::string> report = InChild([&]() -> std::vector<std::string> {
        const std::string why = test_support::MountSmallFileSystem(folder.File("other"), "1m");
        if (!why.empty()) {
            return {"skip", why};
        }
        WriteBytes(folder.File("other/level.zmp"), "old");
        std::filesystem::create_symlink(folder.File("other/level.zmp"), folder.File("link"));
        const Result result = WriteFileAtomically(folder.File("link"), "new");
        return {result.error, ReadBytes(folder.File("other/level.zmp"))};
    });
    // Both kinds of report have two entries, so another size means that the body did not finish as
    // planned.
    ASSERT_EQ(report.size(), 2u) << report[0];
    if (report[0] == "skip") {
        GTEST_SKIP() << report[1];
    }
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], "new");
}

TEST(WriteFileAtomically, RefusesWhatIsNotARegularFileAndWritesNothing) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("folder"));
    WriteBytes(folder.File("folder/inside"), "kept");
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", folder.File("device"));
    // The link names itself, so resolving it cannot end and the system gives up with an error.
    std::filesystem::create_symlink("loop", folder.File("loop"));
    struct Case {
        std::string name, error;
    };
    const Case cases[] = {
        {"folder", "Is a directory"},
        {"pipe", "it is not a regular file"},
        {"device", "it is not a regular file"},
        {"loop", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        // The text is compared in full: the folder and the loop give the system's wording, the
        // pipe and the device the program's own.
        EXPECT_EQ(WriteFileAtomically(folder.File(c.name), "new").error, c.error) << c.name;
    }
    EXPECT_EQ(folder.Names(), (Names{"device", "folder", "loop", "pipe"}));
    EXPECT_EQ(folder.Names("folder"), Names{"inside"});
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe")));
    // The link must not lead to a rename over the device: run by root, that would swap the
    // system's /dev/null for a plain file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(IsLink(folder.File("device")));
}

TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWriteAsAnEditorDoes) {
    // The folder is writable, so a rename would replace the file; the write asks first. Root
    // may write any file, so the check runs as an ordinary user.
    TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, "old");
    // No write permission for anyone, the owner included, while the folder around it can still be
    // written.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::vector<std::string> report = InChild([&]() -> std::vector<std::string> {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The order matters: ownership and groups can be changed only while still root, so
            // setuid comes last. The folder is handed over too, or the write could fail for want
            // of access to the folder and not because of the file's mode.
            if (::chown(folder.Path().c_str(), kNobody, kNobody) != 0 ||
                ::chown(path.c_str(), kNobody, kNobody) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                return {"skip", "cannot become an ordinary user"};
            }
        }
        const Result result = WriteFileAtomically(path, "new");
        return {result.error, ReadBytes(path)};
    });
    ASSERT_EQ(report.size(), 2u) << report[0];
    if (report[0] == "skip") {
        GTEST_SKIP() << report[1];
    }
    EXPECT_EQ(report[0], "the file is read-only");
    EXPECT_EQ(report[1], "old");
    // The refusal leaves no temporary file behind.
    EXPECT_EQ(folder.Names(), Names{"level.zmp"});
}

TEST(WriteFileAtomically, SavesNamesAsLongAsTheFolderTakes) {
    TempFolder folder;
    // 255 bytes is the usual limit for one name on Linux file systems. A temporary name made by
    // adding to the target's would pass it near the top: 245 and a suffix of 11 make 256. The
    // lengths on both sides of such an edge must all save.
    for (const std::size_t length : {1u, 244u, 245u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        WriteBytes(folder.File(name), "old");
        EXPECT_EQ(WriteFileAtomically(folder.File(name), "new").error, "");
        EXPECT_EQ(ReadBytes(folder.File(name)), "new");
        EXPECT_EQ(folder.Names(), Names{name});
        // Cleared for the next round, whose listing expects one name only.
        std::filesystem::remove(folder.File(name));
    }
    // One byte more than the folder takes: the system's own error comes back and nothing is
    // created.
    EXPECT_EQ(WriteFileAtomically(folder.File(std::string(256, 'n')), "new").error,
              "File name too long");
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace zmap
