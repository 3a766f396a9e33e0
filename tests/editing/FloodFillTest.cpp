/*
 * Runs flood fills on small pictures, the whole level and its corners, and checks that they spread
 * through side neighbours holding the clicked piece and stop at other pieces, the selection and
 * the level's edges. The table test compares the top-left corner as text before and after; the
 * others work on the full 16 by 501 grid. FloodFill's optional result feeds FloodFillMessage: no
 * value is a refused click, 0 an accepted one that changed nothing.
 */
#include "editing/FloodFill.h"

#include <gtest/gtest.h>

#include "GridPicture.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::GridFrom;
using test_support::Picture;
using test_support::PictureOf;

constexpr CellArea kCorner{0, 0, 4, 6};

// A fill click on a grid whose top-left corner is `before` (the rest empty unless said).
struct FillCase {
    const char* name;
    Picture before;
    std::optional<CellArea> selection;
    GridCell click;
    // The letter 'a' is slot 0, so slot 2 shows as 'c' afterwards; kEmptyCell makes the click an
    // emptying one.
    int16_t slot;
    Picture after;
    std::optional<int> changed;
    const char* message;
};

TEST(FloodFillTest, FillsTheFourConnectedRegionOfTheClickedPieceAndNoOtherCell) {
    // The counts can be read from the pictures: the closed area has three empty cells in its
    // second row and two in its third, 5 in all, and the region of 'd' has 5 + 3 + 5 = 13. That
    // region becomes slot 0, which is a filled cell and not an empty one.
    const FillCase cases[] = {
        {"a closed area of empty cells",
         {"bbbbbb", "b...bb", "b.b.bb", "bbbbbb"},
         std::nullopt,
         {1, 1},
         2,
         {"bbbbbb", "bcccbb", "bcbcbb", "bbbbbb"},
         5,
         "Filled 5 cells."},
        {"diagonal neighbours are not connected",
         {"dbbbbb", "bdbbbb", "bbbbbb", "bbbbbb"},
         std::nullopt,
         {0, 0},
         4,
         {"ebbbbb", "bdbbbb", "bbbbbb", "bbbbbb"},
         1,
         "Filled 1 cell."},
        {"a piece's region, not an empty one",
         {"dd.ddd", "d..d.d", "dddd.d", "......"},
         std::nullopt,
         {0, 3},
         0,
         {"aa.aaa", "a..a.a", "aaaa.a", "......"},
         13,
         "Filled 13 cells."},
        {"the right button empties the region",
         {"bbbbbb", "b.bbbb", "bbcbbb", "bbbbbb"},
         std::nullopt,
         {1, 2},
         kEmptyCell,
         {"......", "......", "..c...", "......"},
         22,
         "Emptied 22 cells."},
        {"inside a selection the fill stops at its edge",
         {"......", "......", "......", "......"},
         CellArea{1, 1, 2, 3},
         {2, 2},
         1,
         {"......", ".bbb..", ".bbb..", "......"},
         6,
         "Filled 6 cells."},
        {"a click outside the selection fills nothing",
         {"......", "......", "......", "......"},
         CellArea{1, 1, 2, 3},
         {0, 5},
         1,
         {"......", "......", "......", "......"},
         std::nullopt,
         "Nothing filled: the cell is outside the selection."},
        {"the same piece again changes nothing",
         {"cc....", "cc....", "......", "......"},
         std::nullopt,
         {0, 0},
         2,
         {"cc....", "cc....", "......", "......"},
         0,
         "Filled 0 cells."},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rest of the level holds a piece of its own, so a leak past the picture shows.
        Document document;
        document.ReplaceCells(GridFrom(c.before, 0, 0, 25));
        zmap::test_support::StartHistoryHere(document);
        const std::optional<int> changed = FloodFill(document, c.selection, c.click, c.slot);
        // The picture shows only the corner, so cells changed beyond it would show up in this
        // count.
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(PictureOf(document.Grid(), kCorner), c.after);
        EXPECT_EQ(FloodFillMessage(changed, c.slot, c.selection), c.message);
        // A refused click and a fill that changed nothing are treated alike: neither marks the
        // document modified nor adds an undo step.
        const bool edited = changed.value_or(0) > 0;
        EXPECT_EQ(document.IsDirty(), edited);
        EXPECT_EQ(document.CanUndo(), edited);
        if (edited) {
            EXPECT_FALSE(document.StepIsOpen());
            EXPECT_TRUE(document.Undo());
            EXPECT_EQ(PictureOf(document.Grid(), kCorner), c.before) << "one undo step";
            EXPECT_FALSE(document.CanUndo());
        }
    }
}

TEST(FloodFillTest, TheWholeLevelAndARegionTouchingEveryEdgeFillAtOnce) {
    Document document;
    const std::optional<int> all = FloodFill(document, std::nullopt, {7, 250}, 3);
    EXPECT_EQ(all, kCellCount) << "8,016 cells";
    EXPECT_EQ(FloodFillMessage(all, 3, std::nullopt), "Filled 8016 cells.");
    for (const int16_t cell : document.Grid().Cells()) {
        ASSERT_EQ(cell, 3);
    }
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{});

    // A frame of empty cells along all four edges around a block of another piece; the click
    // at the bottom-right corner reaches every edge cell and leaves the block alone.
    Map framed;
    // Rows 1 to 14 are filled across their whole width, and the loop then empties their first and
    // last columns, which joins the top and bottom rows into one ring.
    framed.FillRows(1, kRows - 2, 7);
    for (int row = 1; row < kRows - 1; ++row) {
        framed.Set(row, 0, kEmptyCell);
        framed.Set(row, kColumns - 1, kEmptyCell);
    }
    document.ReplaceCells(framed);
    // Two full rows of 501 and two columns of 14, the corners counted once with the rows: 1030
    // cells.
    const int edgeCells = 2 * kColumns + 2 * (kRows - 2);
    EXPECT_EQ(FloodFill(document, std::nullopt, {kRows - 1, kColumns - 1}, 1), edgeCells);
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_EQ(document.Grid().Get(0, column), 1);
        EXPECT_EQ(document.Grid().Get(kRows - 1, column), 1);
    }
    for (int row = 1; row < kRows - 1; ++row) {
        EXPECT_EQ(document.Grid().Get(row, 0), 1);
        EXPECT_EQ(document.Grid().Get(row, kColumns - 1), 1);
        EXPECT_EQ(document.Grid().Get(row, 1), 7);
        EXPECT_EQ(document.Grid().Get(row, kColumns - 2), 7);
    }
}

TEST(FloodFillTest, ASelectionAtTheLevelsCornerAndAClickOutsideTheLevel) {
    Document document;
    // Rows 14 and 15, columns 498 to 500. The level is empty all round, so only the selection
    // holds the fill to 6 cells; the cells just above and just left of it must stay empty.
    const CellArea corner{kRows - 2, kColumns - 3, 2, 3};
    EXPECT_EQ(FloodFill(document, corner, {kRows - 1, kColumns - 1}, 5), 6);
    EXPECT_EQ(document.Grid().Get(kRows - 3, kColumns - 1), kEmptyCell);
    EXPECT_EQ(document.Grid().Get(kRows - 1, kColumns - 4), kEmptyCell);

    // Past the level's last column (the map area can show some): nothing to fill.
    const std::optional<int> outside = FloodFill(document, std::nullopt, {3, kColumns}, 5);
    // Columns end at 500, so kColumns is the first one outside. Without a selection the message
    // names the level as the limit.
    EXPECT_EQ(outside, std::nullopt);
    EXPECT_EQ(FloodFillMessage(outside, 5, std::nullopt),
              "Nothing filled: the cell is outside the level.");
}

}  // namespace
}  // namespace zmap
