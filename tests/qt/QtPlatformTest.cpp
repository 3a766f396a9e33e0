// The Qt platform's folders: whether one can be written, and the user's private folder.
#include "qt/QtPlatform.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zmap::test_support::TempFolder;
using zmap::test_support::WriteBytes;

TEST(QtPlatformFolders, AFolderIsWritableOnlyWhenAFileCanBeMadeThere) {
    TempFolder folder;
    zmap::QtPlatform platform;
    EXPECT_TRUE(platform.IsFolderWritable(folder.Path()));
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "the probe was left behind";
    EXPECT_FALSE(platform.IsFolderWritable(folder.File("missing")));
    // Not even root can make a file there, whatever the permission bits say.
    EXPECT_FALSE(platform.IsFolderWritable("/proc"));
}

TEST(QtPlatformFolders, ThePrivateFolderIsTheUsersCacheFolderMadeForItsUserAlone) {
    zmap::QtPlatform platform;
    const std::string cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString();
    const std::string folder = platform.PrivateFolder();
    ASSERT_FALSE(cache.empty());
    EXPECT_EQ(folder.rfind(cache + "/", 0), 0u) << folder << " is not below " << cache;

    fs::remove_all(folder);
    ASSERT_TRUE(platform.MakePrivateFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(platform.MakePrivateFolder(folder));  // an existing folder is kept
    EXPECT_TRUE(platform.IsFolderWritable(folder));

    TempFolder other;
    WriteBytes(other.File("file"), "in the way");
    EXPECT_FALSE(platform.MakePrivateFolder(other.File("file")));
    EXPECT_FALSE(platform.MakePrivateFolder(other.File("file/below")));
}

}  // namespace
