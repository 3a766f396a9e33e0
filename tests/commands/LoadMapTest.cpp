#include <gtest/gtest.h>

#include <string>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using testing::FakePlatform;
using testing::TempFolder;
using testing::WriteBytes;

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
        editor.Grid = SomeMap();
        editor.FilePath = "/old/place.zmp";
        editor.HasFilePath = true;
        editor.MapName = "place";
        editor.Dirty = true;
    }
    TempFolder folder;
    Editor editor;
    FakePlatform platform;
};

TEST_F(LoadMapTest, SetsTheDocumentButNotDirty) {
    const std::string path = folder.File("World.ZMP");
    WriteBytes(path, MapFileContent(MapTextOf(Map{})));
    ASSERT_TRUE(LoadMap(editor, platform, path));
    EXPECT_EQ(editor.Grid, Map{});
    EXPECT_EQ(editor.FilePath, path);
    EXPECT_TRUE(editor.HasFilePath);
    EXPECT_EQ(editor.MapName, "World");
    EXPECT_TRUE(editor.Dirty);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LoadMapTest, FailureShowsTheErrorAndChangesNothing) {
    WriteBytes(folder.File("bad.zmp"), "\"char Map[16][501]=\r\n{\r\n\t{1,2,x}\"\r\n");
    WriteBytes(folder.File("short.zmp"), MapFileContent("{\r\n\t{1}"));
    const std::string cases[] = {
        folder.File("missing.zmp"),
        folder.Path(),  // a folder, not a file
        folder.File("bad.zmp"),
        folder.File("short.zmp"),
    };
    for (const std::string& path : cases) {
        platform.messages.clear();
        EXPECT_FALSE(LoadMap(editor, platform, path)) << path;
        EXPECT_EQ(editor.Grid, SomeMap()) << path;
        EXPECT_EQ(editor.FilePath, "/old/place.zmp");
        EXPECT_TRUE(editor.HasFilePath);
        EXPECT_EQ(editor.MapName, "place");
        EXPECT_TRUE(editor.Dirty);
        ASSERT_EQ(platform.messages.size(), 1u) << path;
        const auto& message = platform.messages[0];
        EXPECT_EQ(message.title, "Error Loading File:");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        const std::string lead =
            "Error Loading File Requested. Possible Bad Data Or Wrong File Type.\n" + path + "\n";
        EXPECT_EQ(message.text.substr(0, lead.size()), lead);
        EXPECT_GT(message.text.size(), lead.size()) << "no reason given";
    }
}

}  // namespace
}  // namespace zmap
