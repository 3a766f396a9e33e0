// The files of a Tiled map on disk: what is written beside the map, and the map read back with
// its tileset from its own folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TmxTestMaps.h"
#include "interop/TiledFiles.h"
#include "interop/TiledTileset.h"
#include "storage/Files.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::TempFolder;

// Writes a stand-in for the PNG (its size as text) and remembers where.
struct FakePng {
    // In the order of writing, so a test can check both where the pictures went and how many there
    // were.
    std::vector<std::string> paths;
    // The returned function keeps a pointer to this object, which must therefore outlive every use
    // of the writer.
    PngFileWriter Writer() {
        return [this](const Canvas& picture, const std::string& path) {
            paths.push_back(path);
            const Result written = WriteFileAtomically(
                path, std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
            // Puts the path into the message, as the failed-write test below expects to find it.
            return written.Ok() ? written
                                : Result::Failure("Could not write " + path + ": " + written.error);
        };
    }
};

// The map refers to its tileset in a file of its own, so reading it back depends on a second file
// in the same folder. The grid and the properties must both survive the trip.
TEST(TiledFiles, WritesTheTilesetBesideTheMapAndReadsItBack) {
    TempFolder folder;
    FakePng png;
    Pictures pictures;
    const Map level = test_support::EverySlotLevel();
    TmxWriteOptions options;
    options.properties = {{kTimeProperty, "300"}};
    const Result written =
        WriteTiledMap(folder.File("level.tmx"), level, options, pictures, png.Writer());
    ASSERT_TRUE(written.Ok()) << written.error;
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"level.tmx", "zmap-pieces.png", "zmap-pieces.tsx"}));
    // One picture, written once, into the map's folder and not the working directory.
    EXPECT_EQ(png.paths, std::vector<std::string>{folder.File("zmap-pieces.png")});
    TmxLevel read;
    const Result result = ReadTiledMap(folder.File("level.tmx"), read);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(read.grid == level);
    EXPECT_EQ(read.properties, options.properties);
}

TEST(TiledFiles, AnEmbeddedTilesetNeedsNoTsx) {
    TempFolder folder;
    FakePng png;
    TmxWriteOptions options;
    // The tileset goes into the map file itself, so no .tsx is written and reading needs level.tmx
    // alone.
    options.embedTileset = true;
    ASSERT_TRUE(
        WriteTiledMap(folder.File("level.tmx"), Map{}, options, Pictures{}, png.Writer()).Ok());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"level.tmx", "zmap-pieces.png"}));
    TmxLevel read;
    EXPECT_TRUE(ReadTiledMap(folder.File("level.tmx"), read).Ok());
}

TEST(TiledFiles, AMissingTilesetFileIsNamed) {
    TempFolder folder;
    FakePng png;
    ASSERT_TRUE(WriteTiledMap(folder.File("level.tmx"), Map{}, {}, Pictures{}, png.Writer()).Ok());
    // Takes away only the tileset file; the map still refers to it, so the reader gets as far as
    // looking for it.
    std::filesystem::remove(folder.File("zmap-pieces.tsx"));
    TmxLevel read;
    const Result result = ReadTiledMap(folder.File("level.tmx"), read);
    EXPECT_EQ(result.error,
              "the tileset file zmap-pieces.tsx cannot be read: No such file or directory");
}

TEST(TiledFiles, AFailedWriteSaysWhichFile) {
    TempFolder folder;
    FakePng png;
    const std::string missing = folder.File("no/such/level.tmx");
    const Result result = WriteTiledMap(missing, Map{}, {}, Pictures{}, png.Writer());
    // The message names the picture although the caller asked for level.tmx, so the picture is the
    // first write to fail. Only the start is compared, because the rest is the reason given by the
    // file writer.
    EXPECT_EQ(
        result.error.rfind("Could not write " + folder.File("no/such/zmap-pieces.png") + ": ", 0),
        0u)
        << result.error;
    // The missing folders were not created on the way to the failure.
    EXPECT_TRUE(folder.Names().empty());
}

// The file is one byte over the bound and holds only spaces, which is no XML either. The error is
// about its size, so that check comes before any parsing. The stream sits in braces of its own so
// that it is flushed and closed before the read.
TEST(TiledFiles, AnOversizedMapIsRefusedUnread) {
    TempFolder folder;
    { std::ofstream(folder.File("big.tmx")) << std::string(kMaxTiledFileBytes + 1, ' '); }
    TmxLevel read;
    EXPECT_EQ(ReadTiledMap(folder.File("big.tmx"), read).error, "the file is larger than 1 MiB");
}

}  // namespace
}  // namespace zmap
