/*
 * Checks that fast mouse movement leaves no gaps, first on CellsOnLine alone and then through the
 * mouse handlers that paint, erase and select. The fixture supplies the document, view, tools and
 * selection that Target hands to those handlers, and the tests send events in the order a user
 * would cause them. A stroke joins each event's cell to the previous one until something breaks
 * it, and EndMapGesture closes it before undo is checked. The last test covers edit mode, where
 * left drags select or move instead of painting.
 */
#include "editing/StrokeLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "MapMouseParts.h"
#include "editing/MapMouse.h"
#include "editing/Selection.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

TEST(StrokeLineTest, LinesReachEveryCellBetweenTheirEndsWithoutGaps) {
    struct Case {
        GridCell from, to;
        std::vector<GridCell> cells;
    };
    // Both ends are included, in order from start to end. Halves round towards the end here: from
    // row 0 to row 1 over 4 columns, column 2 lies at 0.5 and gets row 1. The last line runs past
    // the grid, as clipping is not done here.
    const Case cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {{0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {{5, 1}, {2, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {{15, 498}, {17, 502}, {{15, 498}, {16, 499}, {16, 500}, {17, 501}, {17, 502}}},
    };
    for (const Case& c : cases) {
        const std::vector<GridCell> cells = CellsOnLine(c.from, c.to);
        EXPECT_EQ(cells, c.cells) << c.from.row << "," << c.from.column << " to " << c.to.row << ","
                                  << c.to.column;
        // Neighbours may differ by at most one row and one column, so diagonal steps are allowed
        // but gaps are not.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
            EXPECT_LE(std::abs(cells[i].column - cells[i - 1].column), 1);
        }
    }
}

class StrokeMouseTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    // The surface position of the cursor cell's rule for column (fractional) and row at 100 %.
    static float X(double column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
};

TEST_F(StrokeMouseTest, AQuickShiftStrokePaintsEveryCellItCrosses) {
    tools.selectedSlot = 4;
    // 37 cells, columns 1..37 of row 3, with moves 1.5 cells apart.
    for (double column = 1; column <= 37.0; column += 1.5) {
        // Positions 1, 2.5 and 4 touch just one of columns 2 and 3; the other is painted only
        // because the cells between two moves are filled in.
        MouseMove(Target(), 0, kShiftKey, X(column), Y(3));
    }
    MouseMove(Target(), 0, kShiftKey, X(37), Y(3));
    int painted = 0;
    for (int column = 0; column < kColumns; ++column) {
        painted += document.Grid().Get(3, column) == 4 ? 1 : 0;
    }
    // An exact count, so neither a gap nor an overshoot at the ends can pass.
    EXPECT_EQ(painted, 37);
    EXPECT_EQ(document.Grid().Get(3, 0), kEmptyCell);
    EXPECT_EQ(document.Grid().Get(3, 38), kEmptyCell);
    EndMapGesture(document);
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{}) << "the stroke is one step";
}

// Hover a cell, press Shift, move two cells on in one motion: the stroke starts at the hovered
// cell, so all three are painted. Where a move would paint nothing, Shift going down paints
// nothing either.
TEST_F(StrokeMouseTest, AShiftStrokeStartsAtTheCellUnderThePointerWhenShiftGoesDown) {
    struct Case {
        const char* what;
        Tool tool;
        int16_t slot;
        // Also passed with the hover and with the later move, where Shift is added to it.
        int modifiersBefore;  // held with Shift
        float x, y;
        bool paintsStart;
    };
    const Case kCases[] = {
        {"over the map", Tool::Build, 4, 0, X(3), Y(2), true},
        {"with Ctrl held too", Tool::Build, 4, kCtrlKey, X(3), Y(2), false},
        {"nothing selected", Tool::Edit, -1, 0, X(3), Y(2), false},
        {"over the vertical bar", Tool::Build, 4, 0, 630, Y(2), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The fixture's state lasts through the loop, so each case has to put back everything the
        // one before it touched.
        document = Document{};
        view = {};
        bars = {};
        pointer = {};
        tools = ToolState{c.tool, c.slot};
        // Without Shift this paints nothing; it only brings the pointer over the cell.
        MouseMove(Target(), 0, c.modifiersBefore, c.x, c.y);  // hovering
        EndMapGesture(document);
        ShiftDown(Target(), 0, c.modifiersBefore, c.x, c.y);
        EXPECT_EQ(document.Grid().Get(2, 3) == 4, c.paintsStart);
        // The case over the scroll bar ends here, because moving on to the map with Shift held
        // could start a stroke there.
        if (c.x < 600) {
            // Jumps from column 3 to 5, so column 4 is painted only if the stroke really began at
            // the hovered cell.
            MouseMove(Target(), 0, c.modifiersBefore | kShiftKey, X(5), Y(2));
            for (int column = 3; column <= 5; ++column) {
                EXPECT_EQ(document.Grid().Get(2, column) == 4, c.paintsStart) << column;
            }
        }
        EndMapGesture(document);  // Shift up
        if (c.paintsStart) {
            EXPECT_TRUE(document.Undo());
            EXPECT_EQ(document.Grid(), Map{}) << "the stroke with its first cell is one step";
        }
    }
}

TEST_F(StrokeMouseTest, ARightDragErasesTheWholeLineFromThePressCellToTheRelease) {
    // Erasing shows only on filled cells, so the whole level is filled first.
    document.FillRows(0, kRows - 1, 7);
    MouseDown(Target(), kRightButton, 0, X(2), Y(1));  // the first write is at the press
    EXPECT_EQ(document.Grid().Get(1, 2), kEmptyCell);
    MouseMove(Target(), kRightButton, 0, X(6), Y(5));
    // The release extends the line too: columns 7 to 9 of row 5 are reached by no earlier event.
    MouseUp(Target(), kRightButton, 0, X(9), Y(5));
    for (const GridCell cell : {GridCell{1, 2}, GridCell{2, 3}, GridCell{3, 4}, GridCell{4, 5},
                                GridCell{5, 6}, GridCell{5, 7}, GridCell{5, 8}, GridCell{5, 9}}) {
        EXPECT_EQ(document.Grid().Get(cell.row, cell.column), kEmptyCell)
            << cell.row << "," << cell.column;
    }
    // Cells beside and beyond the path keep their piece.
    EXPECT_EQ(document.Grid().Get(1, 3), 7);
    EXPECT_EQ(document.Grid().Get(5, 10), 7);
    EXPECT_TRUE(document.IsDirty());
}

TEST_F(StrokeMouseTest, AStrokeEndsWhereThePointerLeavesTheMapOrStopsPainting) {
    tools.selectedSlot = 4;
    MouseMove(Target(), 0, kShiftKey, X(1), Y(1));
    MouseMove(Target(), 0, 0, X(5), Y(1));  // Shift up: no line from column 1 afterwards
    // A new stroke that starts at column 9, so columns 2 to 8 stay empty.
    MouseMove(Target(), 0, kShiftKey, X(9), Y(1));
    // Leaving the map breaks the stroke even though Shift stays down; otherwise the next move
    // would paint column 9 from row 1 to row 8.
    MouseMove(Target(), 0, kShiftKey, 300, 270);  // over the horizontal bar
    MouseMove(Target(), 0, kShiftKey, X(9), Y(8));
    for (int column = 2; column < 9; ++column) {
        EXPECT_EQ(document.Grid().Get(1, column), kEmptyCell) << column;
    }
    for (int row = 2; row < 8; ++row) {
        EXPECT_EQ(document.Grid().Get(row, 9), kEmptyCell) << row;
    }
    EXPECT_EQ(document.Grid().Get(1, 1), 4);
    EXPECT_EQ(document.Grid().Get(1, 9), 4);
    EXPECT_EQ(document.Grid().Get(8, 9), 4);
}

TEST_F(StrokeMouseTest, EditModeLeftDragsSelectAndMoveWhileTheBarsKeepPriority) {
    tools.currentTool = Tool::Edit;
    tools.selectedSlot = -1;
    document.SetCell(2, 2, 5);
    // Makes the document count as unmodified, so the checks after the selecting drag would notice
    // any edit.
    zmap::test_support::StartHistoryHere(document);

    MouseDown(Target(), kLeftButton, 0, X(1), Y(1));
    MouseMove(Target(), kLeftButton, 0, X(3), Y(2));
    // The status still names the single pressed cell, although the pointer has already reached row
    // 2, column 3.
    EXPECT_EQ(captions.status, SelectionHint(CellArea{1, 1, 1, 1}, true))
        << "the selection started at the press";
    MouseUp(Target(), kLeftButton, 0, X(3), Y(2));
    EndMapGesture(document);
    EXPECT_EQ(selection.area, (CellArea{1, 1, 2, 3}));
    EXPECT_FALSE(document.IsDirty()) << "selecting is no edit";
    EXPECT_FALSE(document.CanUndo());

    // A drag from inside moves; the release outside the map area drops at the last cell.
    MouseDown(Target(), kLeftButton, 0, X(2), Y(2));
    MouseMove(Target(), kLeftButton, 0, X(4), Y(5));
    EXPECT_EQ(document.Grid().Get(2, 2), 5) << "the cells stay put during the drag";
    // This position is off the map and gives no cell of its own, so the drop uses row 5, column 4
    // from the move before it.
    MouseUp(Target(), kLeftButton, 0, 630, Y(5));
    EndMapGesture(document);
    EXPECT_EQ(document.Grid().Get(5, 4), 5);
    // From the press at row 2, column 2 the travel is 3 down and 2 across, which takes the area
    // from row 1, column 1 to row 4, column 3.
    EXPECT_EQ(selection.area, (CellArea{4, 3, 2, 3}));
    EXPECT_TRUE(document.IsDirty());

    // A press on the scroll bar's arrow scrolls and leaves the selection alone.
    MouseDown(Target(), kLeftButton, 0, 630, 8);
    MouseUp(Target(), kLeftButton, 0, 630, 8);
    EXPECT_EQ(selection.area, (CellArea{4, 3, 2, 3}));
    // In build mode the left button places as before and selects nothing.
    tools.currentTool = Tool::Build;
    tools.selectedSlot = 9;
    MouseDown(Target(), kLeftButton, 0, X(20), Y(0));
    MouseUp(Target(), kLeftButton, 0, X(20), Y(0));
    EXPECT_EQ(document.Grid().Get(0, 20), 9);
    EXPECT_EQ(selection.area, (CellArea{4, 3, 2, 3}));
    // In build mode the caption comes without the drag and key hints. The two escaped bytes are
    // the multiplication sign in UTF-8.
    EXPECT_EQ(captions.status, "Selection: 3 \xc3\x97 2 cells");
}

}  // namespace
}  // namespace zmap
