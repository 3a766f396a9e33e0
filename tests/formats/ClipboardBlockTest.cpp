/*
 * Checks the two forms in which a block of cells goes to the clipboard and comes back. The text
 * form holds rows of stored tile values in braces, fit for source code, and loses the difference
 * between pieces with the same tile code. The editor's own form holds slot numbers and loses
 * nothing. Both readers fill the given block only on success, so a failed paste leaves it alone.
 */
#include "formats/ClipboardBlock.h"

#include <gtest/gtest.h>

#include <string>

namespace zmap {
namespace {

// Short, so that the blocks below read as rows; the editor's own form writes it as -1.
constexpr int16_t e = kEmptyCell;

// Builds text in the layout that BlockText writes: Rows(2, 2) is a tab and {1,1}, then a comma, CR
// LF, a tab and {1,1}, with no comma at the end.
std::string Rows(int rows, int columns, const std::string& value = "1") {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        text += row > 0 ? ",\r\n\t{" : "\t{";
        for (int column = 0; column < columns; ++column) {
            text += (column > 0 ? "," : "") + value;
        }
        text += "}";
    }
    return text;
}

TEST(ClipboardBlockTest, TheTextFormIsTheMapTextsRowsAndReadsBack) {
    // Slot 1 is tile code 4 (stored 5), slot 0 code 0 (stored 1).
    const Block block{2, 3, {1, e, 0, e, e, 1}};
    // A cell is stored as its tile code plus one and an empty cell as 0, so 1, e, 0 becomes 5,0,1.
    const std::string text = BlockText(block);
    EXPECT_EQ(text, "\t{5,0,1},\r\n\t{0,0,5}");
    Block read;
    ASSERT_TRUE(ReadBlockText(text, read).Ok());
    EXPECT_EQ(read, block);

    // As pasted from source code: other blank space, a trailing comma.
    ASSERT_TRUE(ReadBlockText(" {5 , 0}\n{ 1,1 } ,\n", read).Ok());
    EXPECT_EQ(read, (Block{2, 2, {1, e, 0, 0}}));
    // Exactly the largest size allowed; one row or one column more is refused in the test below.
    ASSERT_TRUE(ReadBlockText(Rows(16, 501), read).Ok());
    EXPECT_EQ(read.rows, 16);
    EXPECT_EQ(read.columns, 501);
}

TEST(ClipboardBlockTest, TheEditorsOwnFormKeepsPiecesThatShareATileCode) {
    // Slot 80 shares code 8 with slot 41: the text form gives back slot 41.
    const Block block{1, 3, {80, 41, e}};
    Block read;
    ASSERT_TRUE(ReadBlockData(BlockData(block), read).Ok());
    EXPECT_EQ(read, block);
    EXPECT_EQ(BlockData(block), "zmapedit-block 1 3\n80,41,-1\n");
    ASSERT_TRUE(ReadBlockText(BlockText(block), read).Ok());
    // Both cells were written as 9, code 8 plus one, and reading picks slot 41 for that value.
    EXPECT_EQ(read, (Block{1, 3, {41, 41, e}}));
}

// The overlong text is all blanks, yet its error is about length and not about missing tiles, so
// the length is checked first. The value 124 is the first one too high in the table and is named
// in its message.
TEST(ClipboardBlockTest, AnythingButABlockOfAtMost16By501IsRefusedAndChangesNothing) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } kTexts[] = {
        {"empty", "", "the clipboard holds no tiles"},
        {"blank", " \r\n\t", "the clipboard holds no tiles"},
        {"prose", "hello", "the clipboard text is not a block of tiles"},
        {"17 rows", Rows(17, 2), "a block has at most 16 rows"},
        {"502 columns", Rows(1, 502), "a block has at most 501 columns"},
        {"ragged rows", "{1,1},{1}", "the rows of the clipboard block differ in length"},
        {"a value no piece is stored as", "{1,124}",
         "the clipboard holds a value that is no piece: 124"},
        {"negative", "{-5}", "the clipboard holds a value that is no piece: -5"},
        {"unclosed", "{1,1", "the clipboard text is not a block of tiles"},
        {"empty row", "{}", "the clipboard text is not a block of tiles"},
        {"doubled comma", "{1,,1}", "the clipboard text is not a block of tiles"},
        {"huge number", "{99999999999999999999}", "the clipboard text is not a block of tiles"},
        {"the whole map text", "char Map[16][501]={{1}}",
         "the clipboard text is not a block of tiles"},
        {"too long", std::string(kLongestClipboardText + 1, ' '),
         "the clipboard text is too long for a block of tiles"},
    };
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.name);
        // Starts with a recognisable cell, so that a reader which clears or partly fills its
        // output on failure is caught.
        Block block{1, 1, {7}};
        EXPECT_EQ(ReadBlockText(c.text, block).error, c.error);
        EXPECT_EQ(block, (Block{1, 1, {7}}));
    }

    const struct {
        const char* name;
        std::string data;
    } kData[] = {
        {"no header", "1 1\n3\n"},
        {"17 rows", "zmapedit-block 17 1\n"},
        {"no cells", "zmapedit-block 0 3\n"},
        {"fewer rows than told", "zmapedit-block 2 1\n3\n"},
        {"more values than told", "zmapedit-block 1 1\n3,3\n"},
        {"a slot without a tile code", "zmapedit-block 1 1\n56\n"},
        {"a slot past the palette", "zmapedit-block 1 1\n98\n"},
        {"trailing text", "zmapedit-block 1 1\n3\nmore"},
    };
    for (const auto& c : kData) {
        SCOPED_TRACE(c.name);
        Block block{1, 1, {7}};
        // Only the refusal is checked for this form, not its wording.
        EXPECT_FALSE(ReadBlockData(c.data, block).Ok());
        EXPECT_EQ(block, (Block{1, 1, {7}}));
    }
}

}  // namespace
}  // namespace zmap
