/*
 * Checks that loading a map either replaces the document completely or leaves it alone. The
 * fixture starts from a document with cells, a path, a name and unsaved changes, so that both
 * outcomes can be told apart from the starting state. Real files in a temporary folder go through
 * LoadMap, and the fake platform collects the error messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "support/FakePlatform.h"
#include "support/OptionEdits.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::TempFolder;
using test_support::WriteBytes;

// The cells lie in the first corner, the middle and the last corner of the 16 by 501 grid.
Map SomeMap() {
    Map grid;
    grid.Set(0, 0, 3);
    grid.Set(7, 250, 67);
    grid.Set(15, 500, 41);
    return grid;
}

class LoadMapTest : public ::testing::Test {
  protected:
    LoadMapTest() {
        document.ReplaceCells(SomeMap());
        document.SetFilePath("/old/place.zmp");
        document.SetName("place");
        // The failure test expects the document to be dirty after a load that failed, so it must
        // already be dirty here.
        zmap::test_support::TouchOptionList(document);
    }
    TempFolder folder;
    Document document;
    FakePlatform platform;
};

// A loaded map is as its file holds it: no unsaved changes, nothing to undo.
TEST_F(LoadMapTest, SetsTheDocumentAsSaved) {
    const std::string path = folder.File("World.ZMP");
    // An empty map is loaded, so a cell left over from SomeMap would make the grids differ.
    WriteBytes(path, MapFileContent(MapTextOf(Map{})));
    ASSERT_TRUE(LoadMap(document, platform, platform.options, path));
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_EQ(document.FilePath(), path);
    EXPECT_TRUE(document.HasFilePath());
    // The extension is dropped from the name although it is in capitals.
    EXPECT_EQ(document.Name(), "World");
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LoadMapTest, FailureShowsTheErrorAndChangesNothing) {
    // This file has a letter where a cell's number belongs; the next one has the usual wrapping
    // but a single cell.
    WriteBytes(folder.File("bad.zmp"), "\"char Map[16][501]=\r\n{\r\n\t{1,2,x}\"\r\n");
    WriteBytes(folder.File("short.zmp"), MapFileContent("{\r\n\t{1}"));
    const std::string cases[] = {
        folder.File("missing.zmp"),
        folder.Path(),  // a folder, not a file
        folder.File("bad.zmp"),
        folder.File("short.zmp"),
    };
    // The rounds share one document, so a change made by one failed load would also show in the
    // rounds after it.
    for (const std::string& path : cases) {
        platform.messages.clear();
        EXPECT_FALSE(LoadMap(document, platform, platform.options, path)) << path;
        EXPECT_EQ(document.Grid(), SomeMap()) << path;
        EXPECT_EQ(document.FilePath(), "/old/place.zmp");
        EXPECT_TRUE(document.HasFilePath());
        EXPECT_EQ(document.Name(), "place");
        EXPECT_TRUE(document.IsDirty());
        ASSERT_EQ(platform.messages.size(), 1u) << path;
        const auto& message = platform.messages[0];
        EXPECT_EQ(message.title, "Error Loading File:");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        const std::string lead =
            "Error Loading File Requested. Possible Bad Data Or Wrong File Type.\n" + path + "\n";
        // The text must begin with the lead and go on after it, as the reason itself differs from
        // case to case.
        EXPECT_EQ(message.text.substr(0, lead.size()), lead);
        EXPECT_GT(message.text.size(), lead.size()) << "no reason given";
    }
}

}  // namespace
}  // namespace zmap
