/*
 * Checks that a map survives being written as text and loaded again, and that loading accepts the
 * text with or without its quotes.
 */
#include "storage/MapFile.h"

#include <gtest/gtest.h>

#include <string>

#include "model/MapText.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

Map SomeMap() {
    Map grid;
    grid.Set(0, 0, 3);
    grid.Set(7, 250, 67);
    grid.Set(15, 500, 41);
    return grid;
}

TEST(MapFile, WritesQuotedTextAndReadsItBack) {
    TempFolder folder;
    const std::string path = folder.File("level.zmp");
    const std::string text = MapTextOf(SomeMap());
    ASSERT_TRUE(WriteTextFile(path, text).Ok());
    // The file holds the text in quotes, closed by CR LF. ReadTextFile hands these bytes back as
    // they are; LoadMapFile has to see past them.
    EXPECT_EQ(ReadBytes(path), "\"" + text + "\"\r\n");

    std::string read;
    ASSERT_TRUE(ReadTextFile(path, read).Ok());
    EXPECT_EQ(read, ReadBytes(path));

    Map loaded;
    ASSERT_TRUE(LoadMapFile(path, loaded).Ok());
    EXPECT_EQ(loaded, SomeMap());
}

TEST(MapFile, ScratchFileLoadsLikeTheMapFile) {
    TempFolder folder;
    const std::string text = MapTextOf(SomeMap());
    // Written directly, so this file has neither the quotes nor the line end that WriteTextFile
    // adds.
    WriteBytes(folder.File("Temp.txt"), text);
    ASSERT_TRUE(WriteTextFile(folder.File("level.zmp"), text).Ok());
    Map fromScratch, fromMapFile;
    ASSERT_TRUE(LoadMapFile(folder.File("Temp.txt"), fromScratch).Ok());
    ASSERT_TRUE(LoadMapFile(folder.File("level.zmp"), fromMapFile).Ok());
    EXPECT_EQ(fromScratch, fromMapFile);
    EXPECT_EQ(fromScratch, SomeMap());
}

}  // namespace
}  // namespace zmap
