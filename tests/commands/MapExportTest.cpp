/*
 * Checks the export of a map to a calculator variable file, from the bytes of the cells up to the
 * command with its dialog. EncodeMapContent turns the grid into one byte per cell,
 * BuildMapVariable puts the name and the surrounding bytes around that content, and
 * WriteMapVariableFile stores the result. ExportMap asks the platform for a path, completes the
 * extension and reports failures in a message. The tests use fixed offsets for the layout and real
 * files in a temporary folder for the writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/ExportCommand.h"
#include "formats/MapVariable.h"
#include "model/MapOptions.h"
#include "model/TileCatalogue.h"
#include "storage/VariableFiles.h"
#include "support/FakePlatform.h"
#include "support/OptionEdits.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Goes through unsigned char because a plain char may be signed, which would turn bytes above 127
// into huge values. The at call throws on an offset past the end.
unsigned ByteAt(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at));
}

TEST(EncodeMapContent, WritesRowByRowOneStoredValuePerCell) {
    Map grid;
    const int16_t codeZeroSlot = SlotOfCode(0);
    const int16_t code121Slot = SlotOfCode(121);
    grid.Set(0, 0, codeZeroSlot);
    grid.Set(0, 1, code121Slot);
    grid.Set(1, 0, SlotOfCode(8));
    grid.Set(15, 500, code121Slot);
    const std::string content = EncodeMapContent(grid);
    // 16 rows of 501 cells make 8016 bytes, and a cell lies at row * 501 + column. Row 1, column 0
    // is therefore byte 501, and row 15, column 500 is byte 8015.
    ASSERT_EQ(content.size(), 8016u);
    EXPECT_EQ(ByteAt(content, 0), 1u);  // code 0 is written as 1; 0 stays for empty cells
    EXPECT_EQ(ByteAt(content, 1), 122u);
    EXPECT_EQ(ByteAt(content, 2), 0u);
    // Code 8 is stored as 8 + 1.
    EXPECT_EQ(ByteAt(content, 501), 9u);
    EXPECT_EQ(ByteAt(content, 8015), 122u);
    // Bytes 502 to 8014 belong to cells that were never set, so the next byte that is not zero
    // must be the last one.
    EXPECT_EQ(content.find_first_not_of('\0', 502), 8015u);
}

TEST(EncodeMapContent, SlotsWithoutACodeAreWrittenEmpty) {
    Map grid;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slot n goes into column n of row 0, so its byte is found at offset n.
        grid.Set(0, slot, static_cast<int16_t>(slot));
    }
    const std::string content = EncodeMapContent(grid);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::optional<int> code = TileCode(slot);
        EXPECT_EQ(ByteAt(content, static_cast<std::size_t>(slot)),
                  code ? static_cast<unsigned>(*code + 1) : 0u)
            << "slot " << slot;
    }
}

class MapVariableFileTest : public ::testing::Test {
  protected:
    MapVariableFileTest() {
        grid.Set(0, 0, SlotOfCode(0));
        grid.Set(15, 500, SlotOfCode(121));
    }
    TempFolder folder;
    Map grid;
};

TEST_F(MapVariableFileTest, WritesTheWholeVariableAndTheSameBytesEveryTime) {
    const std::string path = folder.File("level.89e");
    ASSERT_TRUE(WriteMapVariableFile(grid, "ab", path).Ok());
    const std::string first = ReadBytes(path);
    ASSERT_EQ(first, BuildMapVariable(grid, "ab"));
    // The 8016 content bytes start at offset 88 and end at 8103; with the 88 bytes before them and
    // 2 after them the file has 8106.
    ASSERT_EQ(first.size(), 8106u);
    // The name field is 8 bytes long and filled up with zeros. The explicit length is needed
    // because a string made from the bare literal would end at the first zero.
    EXPECT_EQ(first.substr(64, 8), std::string("ab\0\0\0\0\0\0", 8));
    EXPECT_EQ(ByteAt(first, 88), 1u);
    EXPECT_EQ(ByteAt(first, 8103), 122u);  // row 15, column 500: the last content byte

    ASSERT_TRUE(WriteMapVariableFile(grid, "ab", path).Ok());
    EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(MapVariableFileTest, ReplacesALongerFileWithExactlyTheExport) {
    const std::string path = folder.File("level.89e");
    // Longer than an export, so bytes of the old file would remain if it were overwritten without
    // being cut.
    WriteBytes(path, std::string(20000, 'x'));
    ASSERT_TRUE(WriteMapVariableFile(grid, "untitled", path).Ok());
    EXPECT_EQ(ReadBytes(path).size(), 8106u);
}

TEST_F(MapVariableFileTest, FailuresReportTheFileAndLeaveThePreviousOneIntact) {
    const std::string path = folder.File("level.89e");
    WriteBytes(path, "previous");

    // The name holds a character that Windows-1252 lacks. It must be refused before the existing
    // file is touched.
    const Result badName = WriteMapVariableFile(grid, "a\xE2\x86\x92", path);
    EXPECT_FALSE(badName.Ok());
    EXPECT_NE(badName.error.find(path), std::string::npos) << badName.error;
    EXPECT_NE(badName.error.find("Windows-1252"), std::string::npos) << badName.error;
    EXPECT_EQ(ReadBytes(path), "previous");

    const std::string missing = folder.File("no/such/folder/level.89e");
    const Result unwritable = WriteMapVariableFile(grid, "untitled", missing);
    EXPECT_FALSE(unwritable.Ok());
    EXPECT_NE(unwritable.error.find(missing), std::string::npos) << unwritable.error;
    // The only entry is level.89e: neither failure left a partial file behind, and the missing
    // folders were not created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ExportPath, AppendsTheExtensionOnlyWhenTheExactTextIsMissing) {
    struct Case {
        std::string chosen, used;
    };
    const Case cases[] = {
        {"/maps/level", "/maps/level.89e"},         {"/maps/level.89e", "/maps/level.89e"},
        {"/maps/level.89E", "/maps/level.89E.89e"},  // the search is case-sensitive
        {"/maps.89e/level", "/maps.89e/level"},      // anywhere in the path counts
        {"/maps/level.89ex", "/maps/level.89ex"},
    };
    for (const Case& c : cases) {
        // A name ending in .89ex stays as it is because it contains .89e.
        EXPECT_EQ(ExportPath(c.chosen), c.used);
    }
}

class ExportMapTest : public ::testing::Test {
  protected:
    ExportMapTest() {
        document.SetCell(3, 4, SlotOfCode(8));
        options.calcName = "lvl1";
        document.SetFilePath("/old/place.zmp");
        zmap::test_support::TouchOptionList(document);
        document.SetName("place");
        // Taken after all the edits above, since each of them would advance the revision.
        revisionBefore = document.Revision();
    }
    // Nothing of the document changed: every change would have advanced its revision.
    void ExpectDocumentUnchanged() const { EXPECT_EQ(document.Revision(), revisionBefore); }
    TempFolder folder;
    FakePlatform platform;
    Document document;
    MapOptions options;  // the map's options
    std::uint64_t revisionBefore = 0;
};

TEST_F(ExportMapTest, AsksForAPathAndWritesTheGridUnderTheCalcName) {
    // Chosen without an extension, so the file must turn up as level.89e.
    platform.savePaths.push_back(folder.File("level"));
    ExportMap(document, options.calcName, platform);
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].title, "Export Zandu Map *.89e");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Zandu Map Files / 89 Expression Files |*.89e;");
    EXPECT_EQ(platform.saveDialogs[0].initialName, "");
    EXPECT_TRUE(platform.saveDialogs[0].confirmOverwrite);
    EXPECT_TRUE(platform.messages.empty());
    // The variable carries the calc name lvl1 and not the document's name, place.
    EXPECT_EQ(ReadBytes(folder.File("level.89e")), BuildMapVariable(document.Grid(), "lvl1"));
    // A successful export is not a save: the document keeps its path, its name and its unsaved
    // state.
    ExpectDocumentUnchanged();
}

TEST_F(ExportMapTest, CancellingWritesNothing) {
    // No save path is scripted, which the fake platform treats as a cancelled dialog.
    ExportMap(document, options.calcName, platform);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    ExpectDocumentUnchanged();
}

TEST_F(ExportMapTest, AFailureIsShownAndChangesNothing) {
    const std::string path = folder.File("missing/level.89e");
    platform.savePaths.push_back(path);
    ExportMap(document, options.calcName, platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Error:");
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_NE(platform.messages[0].text.find(path), std::string::npos);
    // The missing folder is not created for the export either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    ExpectDocumentUnchanged();
}

}  // namespace
}  // namespace zmap
