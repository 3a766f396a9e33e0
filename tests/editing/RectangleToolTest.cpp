/*
 * Follows a rectangle drag from press to release: the moves only update the drag and its preview,
 * and the release writes the cells to the document as a single undo step. The selection, if there
 * is one, limits both the preview and the fill. The tests draw the grid's corner as letters, with
 * 'a' for slot 0, 'b' for slot 1 and so on, and compare it before, during and after the drag.
 */
#include "editing/RectangleTool.h"

#include <gtest/gtest.h>

#include "GridPicture.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::GridFrom;
using test_support::Picture;
using test_support::PictureOf;

// Top, left, rows and columns: rows 0 to 3 and columns 0 to 5, the size of the pictures below.
constexpr CellArea kCorner{0, 0, 4, 6};

// A press, a drag through `through` and a release, on a grid whose top-left corner is before.
struct RectangleCase {
    const char* name;
    Picture before;
    std::optional<CellArea> selection;
    GridCell press;
    // Cells the pointer passes on its way. Some lie beyond the release cell, so the rectangle has
    // to shrink again: only the press and the latest cell count, not the largest extent reached.
    std::vector<GridCell> through;
    GridCell release;
    int16_t slot;
    Picture preview;  // the corner as the frame shows it just before the release
    Picture after;
    const char* message;
};

TEST(RectangleToolTest, TheReleaseFillsTheDraggedRectangleAsOneStep) {
    // The counts follow from the corners, both included. From 0,1 to 2,3 is 3 by 3, so 9 cells;
    // from 3,4 up to 2,2 is 2 rows by 3 columns, so 6. With a selection only the overlap counts:
    // the 4 by 6 drag meets the 2 by 2 selection in 4 cells.
    const RectangleCase cases[] = {
        {"a drag down and right",
         {"......", ".b....", "......", "......"},
         std::nullopt,
         {0, 1},
         {{1, 2}, {3, 5}},
         {2, 3},
         2,
         {".ccc..", ".ccc..", ".ccc..", "......"},
         {".ccc..", ".ccc..", ".ccc..", "......"},
         "Filled 9 cells."},
        {"a drag up and left, right button",
         {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"},
         std::nullopt,
         {3, 4},
         {{0, 0}},
         {2, 2},
         kEmptyCell,
         {"bbbbbb", "bbbbbb", "bb...b", "bb...b"},
         {"bbbbbb", "bbbbbb", "bb...b", "bb...b"},
         "Emptied 6 cells."},
        {"a single click fills one cell",
         {"......", "......", "......", "......"},
         std::nullopt,
         {1, 1},
         {},
         {1, 1},
         0,
         {"......", ".a....", "......", "......"},
         {"......", ".a....", "......", "......"},
         "Filled 1 cell."},
        {"inside a selection only its part",
         {"......", "......", "......", "......"},
         CellArea{1, 1, 2, 2},
         {0, 0},
         {},
         {3, 5},
         1,
         {"......", ".bb...", ".bb...", "......"},
         {"......", ".bb...", ".bb...", "......"},
         "Filled 4 cells."},
        {"wholly outside the selection writes nothing",
         {"......", "......", "......", "......"},
         CellArea{1, 1, 2, 2},
         {0, 4},
         {},
         {0, 5},
         1,
         {"......", "......", "......", "......"},
         {"......", "......", "......", "......"},
         "Nothing filled: the rectangle is outside the selection."},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        document.ReplaceCells(GridFrom(c.before, 0, 0, 25));
        // Makes the prepared grid the start of the history, so that the checks below see only the
        // step the release adds.
        zmap::test_support::StartHistoryHere(document);
        RectangleDrag drag;
        RectanglePress(drag, c.press, c.slot);
        for (const GridCell& cell : c.through) {
            RectangleMove(drag, cell);
        }
        RectangleMove(drag, c.release);
        const std::optional<ToolPreview> preview = RectanglePreview(drag, c.selection);
        // The preview is pasted into a copy, which lets the check after it prove that the document
        // itself is still untouched.
        Map shown = document.Grid();
        if (preview) {
            PasteCells(shown, preview->cells, preview->top, preview->left);
        }
        EXPECT_EQ(PictureOf(shown, kCorner), c.preview);
        EXPECT_EQ(PictureOf(document.Grid(), kCorner), c.before) << "the drag writes nothing";

        const std::optional<int> changed = RectangleRelease(document, drag, c.release, c.selection);
        EXPECT_EQ(PictureOf(document.Grid(), kCorner), c.after);
        // Row 4 is the first row below the corner and still holds the filler, so the fill did not
        // spill downwards.
        EXPECT_EQ(document.Grid().Get(4, 0), 25);
        EXPECT_EQ(RectangleMessage(changed, c.slot), c.message);
        EXPECT_FALSE(drag.Active());
        // A release that changed nothing must leave no empty step behind, or the user would press
        // undo without seeing an effect.
        if (changed.value_or(0) > 0) {
            EXPECT_TRUE(document.IsDirty());
            EXPECT_TRUE(document.Undo());
            EXPECT_EQ(PictureOf(document.Grid(), kCorner), c.before);
            EXPECT_FALSE(document.CanUndo()) << "one step";
        } else {
            EXPECT_FALSE(document.CanUndo());
        }
    }
}

TEST(RectangleToolTest, EscCancelsAndCellsPastTheLevelAreKeptInside) {
    Document document;
    RectangleDrag drag;
    RectanglePress(drag, {2, 2}, 4);
    RectangleMove(drag, {5, 9});
    RectangleCancel(drag);
    EXPECT_EQ(RectanglePreview(drag, std::nullopt), std::nullopt);
    // After a cancel the release finds no active drag. It returns no count at all and writes
    // nothing, even though the button comes up on a valid cell.
    EXPECT_EQ(RectangleRelease(document, drag, {5, 9}, std::nullopt), std::nullopt);
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.CanUndo());

    // A drag from the last cell to past the bottom-right corner fills just that cell's
    // neighbours inside the level; a drag over the whole level fills all of it.
    RectanglePress(drag, {kRows - 2, kColumns - 2}, 4);
    EXPECT_EQ(RectangleRelease(document, drag, {kRows + 5, kColumns + 40}, std::nullopt), 4);
    EXPECT_EQ(document.Grid().Get(kRows - 1, kColumns - 1), 4);
    // Slot 6 differs from the four cells just filled with 4 and from the empty rest, so the count
    // comes to the whole level.
    RectanglePress(drag, {-3, -3}, 6);
    EXPECT_EQ(RectangleRelease(document, drag, {kRows, kColumns}, std::nullopt), kCellCount);
}

}  // namespace
}  // namespace zmap
