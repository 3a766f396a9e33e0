#include "commands/DiskChanges.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "storage/Files.h"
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
  public:
    DiskChangesTest() {
        WriteBytes(path, MapFileContent(MapTextOf(MapWith(1))));
        platform.openPaths.push_back(path);
        EXPECT_TRUE(OpenMap(document, platform, platform.options));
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
    }

    TempFolder folder;
    std::string path = folder.File("level.zmp");
    FakePlatform platform;
    Document document;
    DiskChanges changes{document, platform, platform.options};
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
    EXPECT_FALSE(SaveMap(document, platform, platform.options));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Save Map?");
    EXPECT_EQ(
        platform.messages[0].text,
        "The Map File Has Changed On Disk Since It Was Loaded Or Saved. Overwrite It?\n" + path);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadBytes(path), newer);
    EXPECT_TRUE(document.IsDirty());

    platform.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    changes.FileChanged();  // the editor's own write
    Edit();
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    EXPECT_EQ(platform.messages.size(), 2u);
}

// However the map came to be as it is, Save compares the file with the one last read or written
// and asks; a clean map is offered the changed file again.
TEST_F(DiskChangesTest, EveryPathToSaveAsksAboutAFileChangedElsewhere) {
    const struct {
        const char* what;
        void (*before)(DiskChangesTest&);
    } cases[] = {
        {"undone back to clean",
         [](DiskChangesTest& t) {
             t.Edit();
             t.WrittenElsewhere(2);
             t.changes.FileChanged();  // Dirty: no question yet
             ASSERT_TRUE(t.document.Undo());
             ASSERT_FALSE(t.document.IsDirty());
             t.changes.FileChanged();  // the window hands on the map becoming clean
             ASSERT_EQ(t.platform.messages.size(), 1u) << "the clean map is offered the reload";
             EXPECT_EQ(t.platform.messages[0].title, "Reload Map?");
         }},
        {"a reload declined",
         [](DiskChangesTest& t) {
             t.WrittenElsewhere(2);
             t.changes.FileChanged();
             ASSERT_EQ(t.platform.messages.size(), 1u);
         }},
        {"clean, nothing asked before", [](DiskChangesTest& t) { t.WrittenElsewhere(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, MapFileContent(MapTextOf(MapWith(1))));
        ASSERT_TRUE(LoadAsOpenMap(document, platform, platform.options, path));
        platform.messages.clear();
        c.before(*this);
        const std::size_t asked = platform.messages.size();
        Edit();
        const std::string newer = ReadBytes(path);
        EXPECT_FALSE(
            SaveMap(document, platform, platform.options));  // No, as the empty queue answers
        ASSERT_EQ(platform.messages.size(), asked + 1);
        EXPECT_EQ(platform.messages.back().title, "Save Map?");
        EXPECT_EQ(ReadBytes(path), newer);
    }
}

TEST_F(DiskChangesTest, AFileThatDisappearsIsNoErrorAndSaveWritesItAgain) {
    fs::remove(path);
    changes.FileChanged();
    Edit();
    changes.FileChanged();
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ReadBytes(path), MapFileContent(MapTextOf(document.Grid())));
}

// Something else stands at the path now that no stamp can be taken of (too large for the
// readers, or no regular file): that is a change too, and Save asks before it writes over it.
TEST_F(DiskChangesTest, AFileThatCannotBeStampedAnyMoreIsAskedAboutBeforeItIsOverwritten) {
    const struct {
        const char* what;
        void (*put)(const std::string& path);
    } cases[] = {
        {"a file larger than the readers take",
         [](const std::string& at) { WriteBytes(at, std::string(kMaxInputBytes + 1, 'x')); }},
        {"a link to a device",
         [](const std::string& at) {
             fs::remove(at);
             fs::create_symlink("/dev/null", at);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        WriteBytes(path, MapFileContent(MapTextOf(MapWith(1))));
        ASSERT_TRUE(LoadAsOpenMap(document, platform, platform.options, path));
        platform.messages.clear();
        c.put(path);
        Edit();
        const fs::file_status before = fs::symlink_status(path);
        const auto size = fs::is_regular_file(before) ? fs::file_size(path) : 0;
        EXPECT_FALSE(
            SaveMap(document, platform, platform.options));  // No, as the empty queue answers
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "Save Map?");
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(fs::file_size(path), size);
        }
    }
}

}  // namespace
}  // namespace zmap
