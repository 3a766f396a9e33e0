#include "commands/DiskChanges.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

namespace fs = std::filesystem;
using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

Map MapWith(int16_t slot) {
    Map grid;
    grid.Set(2, 2, slot);
    return grid;
}

class DiskChangesTest : public ::testing::Test {
  protected:
    DiskChangesTest() {
        WriteBytes(path, MapFileContent(MapTextOf(MapWith(1))));
        platform.openPaths.push_back(path);
        EXPECT_TRUE(OpenMap(document, platform));
    }

    // Another program writes the file: other content, and a time of its own.
    void WrittenElsewhere(int16_t slot) {
        const auto before = fs::last_write_time(path);
        WriteBytes(path, MapFileContent(MapTextOf(MapWith(slot))));
        fs::last_write_time(path, before + std::chrono::seconds(5));
    }
    void Edit() {
        document.SetCell(0, 0, 3);
        document.EndStep();
        document.MarkDirty();
    }

    TempFolder folder;
    std::string path = folder.File("level.zmp");
    FakePlatform platform;
    Document document;
    DiskChanges changes{document, platform};
};

TEST_F(DiskChangesTest, ACleanMapOffersToLoadTheChangedFileOnce) {
    WrittenElsewhere(2);
    platform.answers.push_back(MessageAnswer::Yes);
    changes.FileChanged();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Reload Map?");
    EXPECT_EQ(platform.messages[0].text,
              "The Map File Has Changed On Disk. Load It Again?\n" + path);
    EXPECT_EQ(document.Grid(), MapWith(2));
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(document.CanUndo());

    // No keeps the map as it is, and the same state of the file is not asked about again.
    WrittenElsewhere(4);
    platform.answers.push_back(MessageAnswer::No);
    changes.FileChanged();
    changes.FileChanged();
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(document.Grid(), MapWith(2));
}

TEST_F(DiskChangesTest, ADirtyMapAsksAtSaveBeforeOverwritingTheNewerFile) {
    Edit();
    WrittenElsewhere(2);
    changes.FileChanged();
    EXPECT_TRUE(platform.messages.empty());  // nothing to load over the changes

    const std::string newer = ReadBytes(path);
    platform.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(changes.MayOverwrite());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Save Map?");
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadBytes(path), newer);

    platform.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(changes.MayOverwrite());
    ASSERT_TRUE(SaveMap(document, platform));
    changes.Refresh();
    changes.FileChanged();  // the editor's own write
    EXPECT_TRUE(changes.MayOverwrite());
    EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(DiskChangesTest, AFileThatDisappearsIsNoErrorAndSaveWritesItAgain) {
    fs::remove(path);
    changes.FileChanged();
    Edit();
    changes.FileChanged();
    EXPECT_TRUE(changes.MayOverwrite());
    ASSERT_TRUE(SaveMap(document, platform));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ReadBytes(path), MapFileContent(MapTextOf(document.Grid())));
}

}  // namespace
}  // namespace zmap
