/*
 * Pins the map text format from both sides, what MapTextOf writes for a grid and what ParseMapText
 * makes of good and bad texts, and checks how GetMapName cuts a path down to a name. RowOf builds
 * the inside of one row and TextWithRows wraps the rows in the layout, so the expected text is
 * built apart from the writer. Tests replace single rows of EmptyRows with the one they are about.
 * Where it matters what a cell held before parsing, the grid starts as Patterned, which has no
 * empty cell.
 */
#include "model/MapText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TileCatalogue.h"

namespace zmap {
namespace {

// A row group body of `count` values, all `value`.
std::string RowOf(int count, const std::string& value) {
    std::string body;
    for (int i = 0; i < count; ++i) {
        body += (i > 0 ? "," : "") + value;
    }
    return body;
}

// A map text in the writer's layout with the given row group bodies (what stands between each
// row's braces).
std::string TextWithRows(const std::vector<std::string>& bodies) {
    std::string text = "char Map[16][501]=\r\n{";
    for (std::size_t row = 0; row < bodies.size(); ++row) {
        // The comma is written ahead of the next row, not after each one, so the last row is
        // followed directly by the closing line.
        text += (row > 0 ? ",\r\n\t{" : "\r\n\t{") + bodies[row] + "}";
    }
    return text + "\r\n};";
}

std::vector<std::string> EmptyRows() {
    return std::vector<std::string>(kRows, RowOf(501, "0"));
}

// A grid where every cell holds a slot that differs from its neighbours.
Map Patterned() {
    Map grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // One column to the right adds 1 and one row down adds 7, so a value stored a cell or
            // a row off shows up: (3, 10) holds slot 31 and (4, 10) slot 38.
            grid.Set(row, column, static_cast<int16_t>((row * 7 + column) % kSlotCount));
        }
    }
    return grid;
}

// The size by hand: 21 characters up to the outer brace, 95 for the row braces with their commas,
// line breaks and tabs, 16 rows of 501 zeros and 500 commas (16016), and 4 to close, which makes
// 16136. The file content adds two quotes and a line break, 4 more.
TEST(MapTextOf, EmptyGridIsTheDeclarationWithSixteenRowsOfZeros) {
    const std::string text = MapTextOf(Map{});
    EXPECT_EQ(text.size(), 16136u);
    EXPECT_EQ(text, TextWithRows(EmptyRows()));
    EXPECT_EQ(MapFileContent(text).size(), 16140u);
    EXPECT_EQ(MapFileContent(text), "\"" + text + "\"\r\n");
}

TEST(MapTextOf, WritesTileCodePlusOneAndNothingForSlotsWithoutCode) {
    Map grid;
    grid.Set(0, 0, 0);     // code 0
    grid.Set(0, 1, 67);    // code 121
    grid.Set(0, 2, 80);    // code 8, shared with slot 41
    grid.Set(0, 3, 56);    // no code: written as empty
    grid.Set(0, 4, 74);    // no code
    grid.Set(0, 5, 79);    // no code
    grid.Set(15, 500, 2);  // code 5, the last cell
    std::vector<std::string> rows = EmptyRows();
    // Seven values are not from the filler only in part: six are spelled out here and 495 zeros
    // follow, which keeps the row at 501.
    rows[0] = "1,122,9,0,0,0," + RowOf(495, "0");
    rows[15] = RowOf(500, "0") + ",6";
    EXPECT_EQ(MapTextOf(grid), TextWithRows(rows));
}

TEST(MapTextOf, AllThreeDigitValuesGiveTheLongestText) {
    Map grid;
    grid.FillRows(0, kRows - 1, 57);  // code 101, value 102
    // Each row is now 501 * 3 digits and 500 commas, 2003 characters; 16 of them and the same 120
    // characters of layout make 32168.
    EXPECT_EQ(MapTextOf(grid).size(), 32168u);
}

// The loss is in the format: slots 80 and 41 share code 8, and a slot without a code is written as
// 0, so neither can be told from the text afterwards.
TEST(ParseMapText, RoundTripRestoresEveryCellButSlot80AndCodelessSlots) {
    const Map original = Patterned();
    Map expected = original;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int16_t slot = original.Get(row, column);
            if (slot == 80) {
                expected.Set(row, column, 41);
            } else if (!TileCode(slot)) {
                expected.Set(row, column, kEmptyCell);
            }
        }
    }
    // The bare text and the quoted file content must both parse to the same grid.
    for (const std::string& text : {MapTextOf(original), MapFileContent(MapTextOf(original))}) {
        Map loaded;
        ASSERT_TRUE(ParseMapText(text, loaded).Ok());
        EXPECT_EQ(loaded, expected);
    }
}

// A value is the code plus one, and the sign is dropped only after the one is taken off: "-4"
// gives -5, so code 5 and slot 2, the same as "+6". Zero is the empty cell and does not go through
// this as code 1.
TEST(ParseMapText, ValuesBecomeSlotsThroughTheirCode) {
    struct Case {
        const char* value;
        int16_t slot;
    };
    const Case cases[] = {
        {"0", kEmptyCell},
        {"1", 0},
        {"122", 67},
        {"9", 41},  // code 8: slot 41, never 80
        {"55", kEmptyCell},
        {"69", kEmptyCell},
        {"89", kEmptyCell},
        {"96", kEmptyCell},
        {"101", kEmptyCell},
        {"123", kEmptyCell},  // codes no slot carries
        {"-4", 2},
        {"-1", 47},  // negative: absolute value of code
        {"007", 36},
        {"+6", 2},  // still decimal integers
        {"32768", kEmptyCell},
        {"-32767", kEmptyCell},  // the extremes of a 16-bit code
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = EmptyRows();
        // 250 zeros on each side put the value in column 250 of a full row of 501.
        rows[7] = RowOf(250, "0") + "," + c.value + "," + RowOf(250, "0");
        Map grid = Patterned();
        ASSERT_TRUE(ParseMapText(TextWithRows(rows), grid).Ok()) << c.value;
        EXPECT_EQ(grid.Get(7, 250), c.slot) << c.value;
        // The zero next to it must have cleared the slot Patterned put there.
        EXPECT_EQ(grid.Get(7, 249), kEmptyCell) << c.value;
    }
}

TEST(ParseMapText, ShortRowKeepsTheCellsToItsRight) {
    std::vector<std::string> rows = EmptyRows();
    rows[3] = RowOf(10, "1");
    const Map before = Patterned();
    Map grid = before;
    ASSERT_TRUE(ParseMapText(TextWithRows(rows), grid).Ok());
    for (int column = 0; column < kColumns; ++column) {
        // Value 1 is code 0 and so slot 0 in columns 0 to 9; from column 10 on, the slots from
        // before the parse stay.
        EXPECT_EQ(grid.Get(3, column), column < 10 ? 0 : before.Get(3, column)) << column;
    }
    EXPECT_EQ(grid.Get(4, 10), kEmptyCell);
}

TEST(ParseMapText, ReadsWhateverSurroundsTheRowGroups) {
    // No header, a different character after the first brace, anything after the last row.
    std::string text = "{x";
    for (int row = 0; row < kRows; ++row) {
        text += "{" + std::to_string(row + 1) + "}";
    }
    text += "garbage { } , \"";
    Map grid;
    ASSERT_TRUE(ParseMapText(text, grid).Ok());
    // Row r holds the single value r + 1, which is code r, so a group read into the wrong row
    // would give another code.
    EXPECT_EQ(grid.Get(0, 0), SlotOfCode(0));
    EXPECT_EQ(grid.Get(15, 0), SlotOfCode(15));
    EXPECT_EQ(grid.Get(15, 1), kEmptyCell);
}

// Some cases go wrong only in row 15, after fifteen good rows of zeros. Had those been written
// into the grid before the error was found, the comparison with the copy would fail.
TEST(ParseMapText, FailureLeavesTheGridAsItWasAndSaysWhy) {
    auto withRow = [](int row, const std::string& body) {
        std::vector<std::string> rows = EmptyRows();
        rows[static_cast<std::size_t>(row)] = body;
        return TextWithRows(rows);
    };
    std::vector<std::string> fifteen = EmptyRows();
    fifteen.pop_back();
    std::string unclosed = TextWithRows(EmptyRows());
    // The outer closing brace is cut off as well; left in place, it would be the next "}" after
    // row 15 and could pass for its end.
    unclosed.resize(unclosed.size() - std::string("}\r\n};").size());  // row 15 loses its "}"
    struct Case {
        const char* what;
        std::string text;
    };
    // The limits lie just past the ones accepted above: 32769 gives code 32768 and -32768 gives
    // -32769, both outside 16 bits. In the last three cases RowOf joins whole "{1}" groups with
    // commas; a brace right after the first one is refused even when sixteen complete groups
    // follow it.
    const Case cases[] = {
        {"empty text", ""},
        {"no brace", "char Map[16][501]=\r\n"},
        {"letters", withRow(0, "1,x,3")},
        {"two commas", withRow(5, "1,,3")},
        {"nothing between braces", withRow(9, "")},
        {"trailing comma", withRow(15, "1,2,")},
        {"blank in value", withRow(2, "1, 2")},
        {"sign alone", withRow(2, "-")},
        {"brace inside row", withRow(4, "1,{2")},
        {"value too large", withRow(1, "32769")},
        {"value too small", withRow(1, "-32768")},
        {"value far too large", withRow(1, "99999999999999999999999")},
        {"502 values", withRow(15, RowOf(502, "1"))},
        {"fifteen row groups", TextWithRows(fifteen)},
        {"last row unclosed", unclosed},
        {"row brace right after first brace", "{" + RowOf(16, "{1}")},
        {"row brace right after first brace, extra group", "{{" + RowOf(16, "{1}")},
        {"closing brace before opening", "{\r}{1}" + RowOf(15, "{1}")},
    };
    for (const Case& c : cases) {
        const Map before = Patterned();
        Map grid = before;
        const Result result = ParseMapText(c.text, grid);
        EXPECT_FALSE(result.Ok()) << c.what;
        // The reason has to fit on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(grid, before) << c.what;
    }
}

TEST(ParseMapText, FiveHundredAndOneValuesFillTheRow) {
    std::vector<std::string> rows = EmptyRows();
    rows[15] = RowOf(501, "2");
    Map grid;
    ASSERT_TRUE(ParseMapText(TextWithRows(rows), grid).Ok());
    EXPECT_EQ(grid.Get(15, 500), SlotOfCode(1));
}

// Each ".zmp" in the last path part goes, in any case and not just at the end, while other
// extensions stay. In "a..zmpzmp" the match starts at the second dot, and the "a.zmp" left behind
// is kept.
TEST(GetMapName, DropsEveryExtensionAndTheFolders) {
    struct Case {
        const char* path;
        char separator;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Maps\\Level1.zmp", '\\', "Level1"},
        {"C:\\Maps\\Level1.ZMP", '\\', "Level1"},
        {"C:\\a.zmp.old\\b.zmp", '\\', "b"},
        {"C:\\Maps\\Level1.txt", '\\', "Level1.txt"},
        {"level1.zmp", '\\', "level1"},
        {"C:\\Maps\\", '\\', ""},
        {"/home/me/maps/World 1.Zmp", '/', "World 1"},
        {"/home/me/a.zmp.old/b.zmp", '/', "b"},
        {"C:\\Maps\\Level1.zmp", '/', "C:\\Maps\\Level1"},  // not this platform's separator
        {"x.zmp.zmpy", '/', "xy"},
        {"a..zmpzmp", '/', "a.zmp"},  // one pass: what a removal leaves is not searched again
        {"", '/', ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMapName(c.path, c.separator), c.name) << c.path;
    }
}

}  // namespace
}  // namespace zmap
