// File > Import Tiled Map… and File > Export Tiled Map… with the scripted platform, on real
// files in a temporary folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "commands/FileCommands.h"
#include "commands/TiledMapCommands.h"
#include "storage/Files.h"
#include "support/Arrivals.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::TempFolder;

// The tileset picture as a stand-in file: the commands only hand the writer on.
const PngFileWriter kPngWriter = [](const Canvas&, const std::string& path) {
    // Three bytes stand in for the picture, and the Canvas goes unused. A failed write still comes
    // back as a failure with the path in its text, so the export sees the same kind of result as
    // from a real writer.
    const Result written = WriteFileAtomically(path, "png");
    return written.Ok() ? written
                        : Result::Failure("Could not write " + path + ": " + written.error);
};

Map SomeCells() {
    // The first and the last cell of the level (row 15, column 500) are set, so a shifted or
    // cut-off grid fails the comparison after the round trip.
    Map grid;
    grid.Set(0, 0, 1);
    grid.Set(15, 500, 97);
    grid.Set(7, 250, 80);  // shares code 8 with slot 41: a map file cannot keep it, a TMX can
    return grid;
}

TEST(TiledMapCommands, AnExportedMapImportsBackUntitledWithItsOptions) {
    TempFolder folder;
    FakePlatform platform;
    Document document;
    test_support::ArriveWithCells(document, SomeCells());
    const MapOptions options{"CASTLE1", "Water", "250", "Light Gry"};
    // The scripted answer has no extension; the export adds it, as level.tmx in the folder listing
    // shows.
    platform.savePaths.push_back(folder.File("level"));
    ASSERT_TRUE(ExportTiledMap(document, options, Pictures{}, kPngWriter, platform));
    EXPECT_EQ(platform.saveDialogs.at(0).title, kExportTiledTitle);
    EXPECT_TRUE(platform.saveDialogs.at(0).confirmOverwrite);
    // The whole listing is compared, so a missing picture or tileset fails here, and so does a
    // temporary file left behind.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"level.tmx", "zmap-pieces.png", "zmap-pieces.tsx"}));
    // An export is no save, but it must not mark the document as changed either.
    EXPECT_FALSE(document.IsDirty());

    Document imported;
    // A path and a name are set beforehand so that the checks below prove the import replaced
    // both, rather than finding a new document's defaults.
    imported.SetFilePath(folder.File("other.zmp"));
    imported.SetName("other");
    platform.openPaths.push_back(folder.File("level.tmx"));
    ASSERT_TRUE(ImportTiledMap(imported, platform, platform.options));
    EXPECT_EQ(platform.openDialogs.at(0).title, kImportTiledTitle);
    EXPECT_TRUE(imported.Grid() == SomeCells());
    EXPECT_EQ(imported.Options(), options);
    EXPECT_FALSE(imported.HasFilePath());
    EXPECT_EQ(imported.Name(), kUntitled);
    EXPECT_TRUE(imported.IsDirty());  // no map file holds it yet
    // The import starts a new history: undo cannot lead back to the map that was open before.
    EXPECT_FALSE(imported.CanUndo());
    EXPECT_TRUE(platform.messages.empty());
}

TEST(TiledMapCommands, ARefusedImportSaysWhyAndChangesNothing) {
    TempFolder folder;
    FakePlatform platform;
    { std::ofstream(folder.File("bad.tmx")) << "<map orientation=\"isometric\"/>"; }
    Document document;
    const MapOptions options{"KEPT", "Normal", "400", "White"};
    // Arriving as saved leaves the document clean, so no question about unsaved changes comes
    // first and the one message below is the import's error.
    document.Arrive(
        {SomeCells(), folder.File("mine.zmp"), std::nullopt, "mine", options, Arrival::AsSaved});
    platform.openPaths.push_back(folder.File("bad.tmx"));
    EXPECT_FALSE(ImportTiledMap(document, platform, platform.options));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, kImportTiledErrorTitle);
    EXPECT_EQ(platform.messages[0].text,
              "Cannot import " + folder.File("bad.tmx") + ": the map is isometric, not orthogonal");
    EXPECT_TRUE(document.Grid() == SomeCells());
    EXPECT_EQ(document.Name(), "mine");
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.Options(), options);
}

TEST(TiledMapCommands, UnsavedChangesAreAskedAboutFirst) {
    FakePlatform platform;
    Document document;
    document.SetCell(0, 0, 1);
    ASSERT_TRUE(document.IsDirty());
    // The queued answer is used up by the question about unsaved changes. Cancel has to end the
    // import before a file is chosen, hence one message and no open dialog.
    platform.answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(ImportTiledMap(document, platform, platform.options));
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.openDialogs.empty());
    EXPECT_EQ(document.Grid().Get(0, 0), 1);
}

TEST(TiledMapCommands, AFailedOrCancelledExportIsShownOrDoesNothing) {
    TempFolder folder;
    FakePlatform platform;
    Document document;
    // With no save path queued the dialog counts as cancelled: the export returns false and shows
    // nothing.
    EXPECT_FALSE(ExportTiledMap(document, {}, Pictures{}, kPngWriter, platform));
    EXPECT_TRUE(platform.messages.empty());
    // The folder no/such does not exist, so writing fails after a path was chosen, and this time
    // the user is told.
    platform.savePaths.push_back(folder.File("no/such/level.tmx"));
    EXPECT_FALSE(ExportTiledMap(document, {}, Pictures{}, kPngWriter, platform));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, kExportTiledErrorTitle);
    // rfind from position 0 tests only how the text begins. Which file of the export failed first,
    // and the system's reason, stay open.
    EXPECT_EQ(platform.messages[0].text.rfind("Could not write " + folder.File("no/such/"), 0), 0u)
        << platform.messages[0].text;
    // Neither a partial file nor the missing folder may be left behind.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(TiledMapCommands, PropertiesAndOptions) {
    const MapOptions options{"A", "B", "C", "D"};
    EXPECT_EQ(OptionsFromProperties(PropertiesOf(options)), options);
    // Missing ones as an untitled map's; unknown ones and oversized texts ignored.
    const MapOptions read = OptionsFromProperties(
        {{"time", "90"}, {"colour", "x"}, {"map type", std::string(65, 'x')}});
    // Only the time, 90, is taken from the list. The 65-character map type is too long and falls
    // back to Normal, while the name and the last option were not given at all.
    EXPECT_EQ(read, (MapOptions{"untitled", "Normal", "90", "White"}));
}

}  // namespace
}  // namespace zmap
