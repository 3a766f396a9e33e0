/*
 * Checks the search for a piece on the map. StartFinding fills PieceMarks for a slot and an
 * optional selection and reports the count, FindNext steps to the next or previous marked cell,
 * scrolls it into view and reports its place, and EndFinding ends the marking. The calls share
 * marks, view and captions, so each step starts from the cell in marks.current. FindNext is given
 * the document again on each call, so edits made in between count.
 */
#include "editing/FindPiece.h"

#include <gtest/gtest.h>

#include "model/TileCatalogue.h"
#include "view/MapArea.h"

namespace zmap {
namespace {

// Looks a slot up by name so that the tests need no slot numbers. The first match wins, and
// kEmptyCell means that no piece has the name.
int16_t SlotNamed(std::string_view name) {
    for (int16_t slot = 0; slot < kSlotCount; ++slot) {
        if (PieceName(slot) == name) {
            return slot;
        }
    }
    return kEmptyCell;
}

class FindPieceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        spider = SlotNamed("Spider");
        // A fatal failure in SetUp keeps GoogleTest from running the test body.
        ASSERT_NE(spider, kEmptyCell);
        // Four spiders: two in column 3, one far right, one at the level's last cell.
        for (const GridCell cell : {GridCell{9, 3}, GridCell{2, 3}, GridCell{5, 300},
                                    GridCell{kRows - 1, kColumns - 1}}) {
            document.SetCell(cell.row, cell.column, spider);
        }
        document.SetCell(0, 0, SlotNamed("Brick"));
    }

    Document document;
    ViewState view;
    TabSizes tabs;
    StatusCaptions captions;
    PieceMarks marks;
    int16_t spider = kEmptyCell;
};

TEST_F(FindPieceTest, MarksEveryCellHoldingThePieceAndSaysHowMany) {
    // Cells come back column by column and by row within a column, not in the order they were set:
    // {9, 3} was placed first but follows {2, 3}.
    EXPECT_EQ(CellsHolding(document.Grid(), spider),
              (std::vector<GridCell>{{2, 3}, {9, 3}, {5, 300}, {kRows - 1, kColumns - 1}}));
    StartFinding(marks, document, spider, std::nullopt, captions);
    EXPECT_EQ(marks.slot, spider);
    EXPECT_EQ(captions.status, "Spider: 4 cells");
    EXPECT_TRUE(captions.reportShown);

    StartFinding(marks, document, SlotNamed("Brick"), std::nullopt, captions);
    EXPECT_EQ(captions.status, "Brick: 1 cell");

    // A piece the level does not use says so and marks nothing.
    StartFinding(marks, document, SlotNamed("Pipe top left"), std::nullopt, captions);
    EXPECT_FALSE(marks.Active());
    EXPECT_EQ(captions.status, "Pipe top left: not used in this level");
    EXPECT_FALSE(FindNext(marks, document, view, tabs, true, captions));

    // Within a selection only its cells count, and F3 stays inside it.
    const CellArea selection{0, 0, kRows, 10};
    StartFinding(marks, document, spider, selection, captions);
    EXPECT_EQ(captions.status, "Spider: 2 cells");
    // With no current cell yet, a backward step begins at the last match. Inside the selection
    // that is {9, 3}; in the whole level it would be {15, 500}.
    FindNext(marks, document, view, tabs, false, captions);
    EXPECT_EQ(marks.current, (GridCell{9, 3}));
    StartFinding(marks, document, spider, CellArea{0, 100, 4, 4}, captions);
    EXPECT_EQ(captions.status, "Spider: not used in the selection");
}

TEST_F(FindPieceTest, F3AndShiftF3GoRoundTheMarkedCellsBringingEachIntoView) {
    StartFinding(marks, document, spider, std::nullopt, captions);
    struct Step {
        bool forward;
        GridCell current;
        const char* status;
    };
    const Step steps[] = {
        {true, {2, 3}, "Spider: 1 of 4"},    {true, {9, 3}, "Spider: 2 of 4"},
        {true, {5, 300}, "Spider: 3 of 4"},  {true, {kRows - 1, kColumns - 1}, "Spider: 4 of 4"},
        {true, {2, 3}, "Spider: 1 of 4"},    {false, {kRows - 1, kColumns - 1}, "Spider: 4 of 4"},
        {false, {5, 300}, "Spider: 3 of 4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.status);
        ASSERT_TRUE(FindNext(marks, document, view, tabs, step.forward, captions));
        EXPECT_EQ(marks.current, step.current);
        EXPECT_EQ(captions.status, step.status);
        const ShownCells shown = CellsShown(view);
        if (step.current.column < 480) {  // the scroll bar reaches no further at 100 %
            EXPECT_GE(step.current.column, shown.firstColumn);
            EXPECT_LT(step.current.column, shown.firstColumn + shown.columns);
        }
    }
    // A cell already in view does not move the view.
    view.scrollX = 290;
    const ViewState before = view;
    marks.current = GridCell{9, 3};
    // From {9, 3} the next cell is {5, 300}; 39 whole columns fit at 100 %, so columns 290 to 328
    // already show it.
    FindNext(marks, document, view, tabs, true, captions);
    EXPECT_EQ(view, before);

    // The marks follow the grid: a removed spider is skipped, and Esc ends the marking.
    document.SetCell(kRows - 1, kColumns - 1, kEmptyCell);
    // The next cell after {5, 300} was {15, 500}; now that it is empty, the search wraps to {2, 3}
    // and the total drops to 3.
    FindNext(marks, document, view, tabs, true, captions);
    EXPECT_EQ(marks.current, (GridCell{2, 3}));
    EXPECT_EQ(captions.status, "Spider: 1 of 3");
    EndFinding(marks);
    EXPECT_FALSE(marks.Active());
}

}  // namespace
}  // namespace zmap
