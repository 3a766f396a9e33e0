/*
 * Checks the rectangular cell selection and the edits built on it: moving, nudging, pasting,
 * deleting, replacing and filling, plus the mouse gesture, the paste target and the status texts.
 * The edits are tables of OperationCase rows that RunOperation plays on a fresh document,
 * comparing grid, selection and undo history. The gesture tests instead call press, drag and
 * release in that order on one Document and one Selection, because what a drag does depends on
 * where the press fell. Areas are written as top, left, height, width, and blocks as height,
 * width, then the cells row by row.
 */
#include "editing/Selection.h"
#include "support/Arrivals.h"
#include "support/PlacedCells.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace zmap {
namespace {

using test_support::GridWith;
using test_support::Placed;

constexpr int16_t e = kEmptyCell;
// Columns count from 0, so with the 501 columns named in the caption test below this is 500.
constexpr int kLast = kColumns - 1;

TEST(CellAreaTest, AreaBetweenTwoCellsInEitherOrderAndClippedToTheGrid) {
    // Both corners count: rows 1 to 3 give height 3 and columns 2 to 7 give width 6, whichever
    // corner comes first.
    EXPECT_EQ(AreaBetween(3, 7, 1, 2), (CellArea{1, 2, 3, 6}));
    EXPECT_EQ(AreaBetween(4, 4, 4, 4), (CellArea{4, 4, 1, 1}));
    // Rows -2 to 1 keep 0 and 1, and columns 498 to 507 keep 498 to 500, which leaves 2 rows by 3
    // columns.
    EXPECT_EQ(ClippedToGrid({-2, 498, 4, 10}), (CellArea{0, 498, 2, 3}));
    // Row 16 is the first one below the grid. An area with nothing left inside becomes no area at
    // all, not one of size zero.
    EXPECT_EQ(ClippedToGrid({16, 0, 3, 3}), std::nullopt);
    EXPECT_EQ(ClippedToGrid({0, -5, 3, 5}), std::nullopt);
    // An area of height 0 holds no cell, so it gives nothing even though its corner lies in the
    // grid.
    EXPECT_EQ(ClippedToGrid({0, 0, 0, 5}), std::nullopt);

    Selection selection;
    SelectAll(selection);
    EXPECT_EQ(selection.area, (CellArea{0, 0, kRows, kColumns}));
    // Selecting clips as well: of rows 14 to 18 and columns 499 to 503, two of each are inside.
    SelectArea(selection, {14, 499, 5, 5});
    EXPECT_EQ(selection.area, (CellArea{14, 499, 2, 2}));
    Deselect(selection);
    // The whole Selection is compared with a default one, not just its area.
    EXPECT_EQ(selection, Selection{});
}

// One operation on a document that starts with `before` and the given selection: the grid it
// leaves, the selection it leaves, and whether it made an undo step.
struct OperationCase {
    const char* name;
    // Cells that are not listed are empty, here and in the expected grid.
    std::vector<Placed> before;
    // No value runs the operation with nothing selected.
    std::optional<CellArea> selected;
    std::function<void(Document&, Selection&)> operation;
    std::vector<Placed> after;  // the whole grid afterwards
    // Checked even when the grid stays the same, since a paste can move the selection without
    // changing a cell.
    std::optional<CellArea> selectedAfter;
};

// Plays one case and then walks its history back and forth. Whether an undo step is expected is
// not written in the case but follows from its two grids: if they are equal, the operation must
// leave the document unmodified and add nothing to undo.
void RunOperation(const OperationCase& c) {
    SCOPED_TRACE(c.name);
    Document document;
    document.ReplaceCells(GridWith(c.before));
    // The setup must not count as an edit, or the dirty and undo checks below would not speak for
    // the operation alone.
    zmap::test_support::StartHistoryHere(document);
    // Held by value, so it still shows the starting grid after the operation has changed the
    // document.
    const Map before = document.Grid();
    const Map after = GridWith(c.after);
    Selection selection;
    selection.area = c.selected;

    c.operation(document, selection);
    EXPECT_EQ(document.Grid(), after);
    EXPECT_EQ(selection.area, c.selectedAfter);
    const bool changed = !(before == after);
    EXPECT_EQ(document.IsDirty(), changed);
    EXPECT_EQ(document.CanUndo(), changed) << "one step, or none for no change";
    if (!changed) {
        return;
    }
    // The operation has to close the step it opens; one left open could take in later edits.
    EXPECT_FALSE(document.StepIsOpen());
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), before);
    EXPECT_FALSE(document.CanUndo()) << "the whole operation is one step";
    // Redo starts from the undone grid, so it has to bring back the emptied cells as well as the
    // filled ones.
    EXPECT_TRUE(document.Redo());
    EXPECT_EQ(document.Grid(), after);
}

// A move must act as if the whole block were lifted before it is put down. With 1, 2, 3 in columns
// 0 to 2 moved right by one, copying cell by cell from the left would overwrite the 2 before it
// was read.
TEST(SelectionTest, MovesLeaveEmptyCellsReplaceWhatTheyCoverAndStopAtTheEdges) {
    const auto move = [](int down, int across) {
        // Captured by value, because down and across are gone by the time RunOperation calls the
        // inner lambda.
        return [=](Document& d, Selection& s) { MoveSelection(d, s, down, across); };
    };
    // Travel past an edge is shortened, not refused: rows 12 and 13 sent 5 down go only 2, since
    // row 15 is the last. A selection already at that edge travels 0, which makes no step. Each
    // direction is limited separately, so a full-height selection can still slide sideways.
    const OperationCase cases[] = {
        {"two cells right onto a third",
         {{2, 3, 5}, {2, 4, 6}, {2, 6, 9}},
         CellArea{2, 3, 1, 2},
         move(0, 2),
         {{2, 5, 5}, {2, 6, 6}},
         CellArea{2, 5, 1, 2}},
        {"overlapping itself by one cell, left and up",
         {{5, 5, 1}, {5, 6, 2}, {6, 5, 3}, {6, 6, 4}},
         CellArea{5, 5, 2, 2},
         move(-1, -1),
         {{4, 4, 1}, {4, 5, 2}, {5, 4, 3}, {5, 5, 4}},
         CellArea{4, 4, 2, 2}},
        {"overlapping itself, right",
         {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}},
         CellArea{0, 0, 1, 3},
         move(0, 1),
         {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}},
         CellArea{0, 1, 1, 3}},
        {"past the right end: nothing is pushed out",
         {{7, kLast - 1, 1}, {7, kLast, 2}},
         CellArea{7, kLast - 1, 1, 2},
         move(0, 1),
         {{7, kLast - 1, 1}, {7, kLast, 2}},
         CellArea{7, kLast - 1, 1, 2}},
        {"towards the bottom: as far as the edge",
         {{12, 0, 1}, {13, 0, 2}},
         CellArea{12, 0, 2, 1},
         move(5, 0),
         {{14, 0, 1}, {15, 0, 2}},
         CellArea{14, 0, 2, 1}},
        {"far off the top: stops at row 0",
         {{2, 9, 1}},
         CellArea{2, 9, 1, 1},
         move(-30, 0),
         {{0, 9, 1}},
         CellArea{0, 9, 1, 1}},
        {"the whole height across a wide drag: stops at the left end",
         {{15, 10, 4}, {0, 160, 5}},
         CellArea{0, 10, 16, 151},
         move(3, -40),
         {{15, 0, 4}, {0, 150, 5}},
         CellArea{0, 0, 16, 151}},
        {"empty cells move too and replace what they land on",
         {{3, 1, 8}},
         CellArea{3, 0, 1, 1},
         move(0, 1),
         {},
         CellArea{3, 1, 1, 1}},
        {"no travel is no step",
         {{1, 1, 1}},
         CellArea{1, 1, 1, 1},
         move(0, 0),
         {{1, 1, 1}},
         CellArea{1, 1, 1, 1}},
        {"without a selection nothing moves",
         {{1, 1, 1}},
         std::nullopt,
         move(0, 1),
         {{1, 1, 1}},
         std::nullopt},
    };
    for (const OperationCase& c : cases) {
        RunOperation(c);
    }
}

TEST(SelectionTest, ArrowNudgesMoveOneCellButNeverPushCellsOffTheLevel) {
    const auto nudge = [](int down, int across) {
        return [=](Document& d, Selection& s) { NudgeSelection(d, s, down, across); };
    };
    // The limit follows the selected area, not the filled cells: in the last-column case column
    // 499 is empty and only 500 holds a piece, yet the selection stays. The same goes for the
    // two-row selection at row 0.
    const OperationCase cases[] = {
        {"down", {{3, 3, 1}}, CellArea{3, 3, 1, 1}, nudge(1, 0), {{4, 3, 1}}, CellArea{4, 3, 1, 1}},
        {"left at column 0 stays",
         {{3, 0, 1}},
         CellArea{3, 0, 1, 1},
         nudge(0, -1),
         {{3, 0, 1}},
         CellArea{3, 0, 1, 1}},
        {"right at the last column stays",
         {{3, kLast, 1}},
         CellArea{3, kLast - 1, 1, 2},
         nudge(0, 1),
         {{3, kLast, 1}},
         CellArea{3, kLast - 1, 1, 2}},
        {"up at row 0 stays",
         {{0, 3, 1}},
         CellArea{0, 3, 2, 1},
         nudge(-1, 0),
         {{0, 3, 1}},
         CellArea{0, 3, 2, 1}},
    };
    for (const OperationCase& c : cases) {
        RunOperation(c);
    }
}

TEST(SelectionTest, CopyCutPasteAndDelete) {
    // Row 0 is 1 and empty, row 1 is 3 and 4. The empty cell is there to show that a paste writes
    // it too.
    const Block twoByTwo{2, 2, {1, e, 3, 4}};
    const auto paste = [&](int top, int left) {
        return [=](Document& d, Selection& s) { PasteBlock(d, s, twoByTwo, top, left); };
    };
    // Declared outside the table because the cut case fills it through a reference and it is
    // checked after the loop.
    Block cutBlock;
    // A clipped paste selects just the part that landed: at row -1, column -1 only the block's
    // last cell, 4, reaches row 0, column 0. When no part lands, the old selection stays.
    const OperationCase cases[] = {
        {"paste inside, empty cells of the block included",
         {{5, 6, 9}},
         std::nullopt,
         paste(4, 5),
         {{4, 5, 1}, {5, 5, 3}, {5, 6, 4}},
         CellArea{4, 5, 2, 2}},
        {"paste clipped at the bottom right corner",
         {},
         CellArea{0, 0, 1, 1},
         paste(15, kLast),
         {{15, kLast, 1}},
         CellArea{15, kLast, 1, 1}},
        {"paste clipped at the top left corner",
         {},
         std::nullopt,
         paste(-1, -1),
         {{0, 0, 4}},
         CellArea{0, 0, 1, 1}},
        {"paste wholly beyond the right end changes nothing",
         {},
         CellArea{2, 2, 1, 1},
         paste(3, kColumns),
         {},
         CellArea{2, 2, 1, 1}},
        {"paste of what is there already is no step but selects",
         {{0, 0, 1}, {1, 0, 3}, {1, 1, 4}},
         std::nullopt,
         paste(0, 0),
         {{0, 0, 1}, {1, 0, 3}, {1, 1, 4}},
         CellArea{0, 0, 2, 2}},
        {"delete",
         {{2, 2, 1}, {2, 3, 2}, {2, 4, 3}},
         CellArea{2, 2, 1, 2},
         [](Document& d, Selection& s) { DeleteSelection(d, s); },
         {{2, 4, 3}},
         CellArea{2, 2, 1, 2}},
        {"delete on empty cells is no step",
         {{9, 9, 1}},
         CellArea{0, 0, 3, 3},
         [](Document& d, Selection& s) { DeleteSelection(d, s); },
         {{9, 9, 1}},
         CellArea{0, 0, 3, 3}},
        {"cut copies, then empties",
         {{1, 1, 7}, {1, 2, 8}},
         CellArea{1, 1, 1, 2},
         [&](Document& d, Selection& s) {
             // The copy has to come first, since after the delete these cells would be read as
             // empty.
             cutBlock = CopySelection(d, s);
             DeleteSelection(d, s);
         },
         {},
         CellArea{1, 1, 1, 2}},
    };
    for (const OperationCase& c : cases) {
        RunOperation(c);
    }
    // The block keeps the pieces although the case has since undone and redone the delete.
    EXPECT_EQ(cutBlock, (Block{1, 2, {7, 8}}));

    Document document;
    document.SetCell(15, kLast, 3);
    Selection selection;
    // Copying with nothing selected gives an empty block rather than the whole level, unlike
    // replacing, which then works on the whole level.
    EXPECT_TRUE(CopySelection(document, selection).IsEmpty());
    SelectArea(selection, {14, kLast - 1, 2, 2});
    // The cells run row by row, so the piece in the bottom right corner comes last.
    EXPECT_EQ(CopySelection(document, selection), (Block{2, 2, {e, e, e, 3}}));
}

TEST(SelectionTest, ReplaceWithinTheSelectionOrTheWholeLevelAndFill) {
    // Shared by the lambdas below, which store the operation's return value here, as OperationCase
    // has no place for a result.
    int count = -1;
    const auto replace = [&](int16_t from, int16_t to) {
        return
            [&count, from, to](Document& d, Selection& s) { count = ReplaceTiles(d, s, from, to); };
    };
    const auto fill = [&](int16_t slot) {
        return [&count, slot](Document& d, Selection& s) { count = FillSelection(d, s, slot); };
    };
    struct Counted {
        OperationCase operation;
        // The number of cells whose content changed, not of cells visited.
        int count;
    };
    // Filling a 2 by 2 area that already holds one 3 counts 3, not 4. The empty cell can be
    // searched for or written like a piece, and replacing 5 with 5 counts 0 because nothing
    // changes.
    const std::vector<Counted> cases = {
        {{"replace in the whole level",
          {{0, 0, 5}, {15, kLast, 5}, {3, 3, 6}},
          std::nullopt,
          replace(5, 9),
          {{0, 0, 9}, {15, kLast, 9}, {3, 3, 6}},
          std::nullopt},
         2},
        {{"replace within the selection only",
          {{0, 0, 5}, {0, 1, 5}, {0, 2, 5}},
          CellArea{0, 1, 1, 2},
          replace(5, 9),
          {{0, 0, 5}, {0, 1, 9}, {0, 2, 9}},
          CellArea{0, 1, 1, 2}},
         2},
        {{"replace the empty cell",
          {{0, 0, 5}},
          CellArea{0, 0, 1, 3},
          replace(e, 2),
          {{0, 0, 5}, {0, 1, 2}, {0, 2, 2}},
          CellArea{0, 0, 1, 3}},
         2},
        {{"replace with the empty cell",
          {{4, 4, 5}, {4, 5, 6}},
          std::nullopt,
          replace(5, e),
          {{4, 5, 6}},
          std::nullopt},
         1},
        {{"replace a piece that is absent is no step",
          {{4, 4, 5}},
          std::nullopt,
          replace(7, 1),
          {{4, 4, 5}},
          std::nullopt},
         0},
        {{"replace a piece with itself is no step",
          {{4, 4, 5}},
          std::nullopt,
          replace(5, 5),
          {{4, 4, 5}},
          std::nullopt},
         0},
        {{"fill counts the cells that changed",
          {{0, 0, 3}},
          CellArea{0, 0, 2, 2},
          fill(3),
          {{0, 0, 3}, {0, 1, 3}, {1, 0, 3}, {1, 1, 3}},
          CellArea{0, 0, 2, 2}},
         3},
        {{"fill without a selection is no step", {}, std::nullopt, fill(3), {}, std::nullopt}, 0},
    };
    for (const Counted& c : cases) {
        // Reset so that a case cannot pass on the count left by the one before it.
        count = -1;
        RunOperation(c.operation);
        EXPECT_EQ(count, c.count) << c.operation.name;
    }
    EXPECT_EQ(ReplacedMessage(37), "Replaced 37 cells.");
    // Only a count of one takes the singular; zero reads as a plural.
    EXPECT_EQ(ReplacedMessage(1), "Replaced 1 cell.");
    EXPECT_EQ(ReplacedMessage(0), "Replaced 0 cells.");
    EXPECT_EQ(FilledMessage(4), "Filled 4 cells.");
}

TEST(SelectionTest, PasteGoesToThePointerElseTheSelectionElseTheFirstVisibleCell) {
    ViewState view;
    view.scrollX = 40;
    view.scrollY = 130;  // the first visible row is 16, below the grid: row 15 is used
    Selection selection;
    EXPECT_EQ(PasteTarget(GridCell{2, 3}, selection, view), (GridCell{2, 3}));
    // With neither a pointer cell nor a selection, the view decides: column 40 from the scroll,
    // and the row held at the last one.
    EXPECT_EQ(PasteTarget(std::nullopt, selection, view), (GridCell{15, 40}));
    selection.area = CellArea{4, 7, 2, 2};
    EXPECT_EQ(PasteTarget(std::nullopt, selection, view), (GridCell{4, 7}));
    // The pointer also wins while something is selected.
    EXPECT_EQ(PasteTarget(GridCell{0, 0}, selection, view), (GridCell{0, 0}));
}

TEST(SelectionTest, ADragGestureSelectsOrMovesAndTheMoveIsOneStepAtTheRelease) {
    Document document;
    document.SetCell(2, 2, 1);
    document.SetCell(2, 3, 2);
    // Closes the setup's step, so that the undo further down takes back the move but leaves these
    // two pieces.
    document.EndStep();
    Selection selection;

    // A press outside the selection starts a new one at that cell, the drag spans it.
    SelectionPress(selection, 2, 2);
    EXPECT_EQ(selection.area, (CellArea{2, 2, 1, 1}));
    SelectionDrag(selection, 1, 3);
    EXPECT_EQ(selection.area, (CellArea{1, 2, 2, 2}));
    // The area is worked out anew from the press cell on each drag, so coming back to row 2
    // shrinks it from two rows to one.
    SelectionDrag(selection, 2, 3);
    SelectionRelease(document, selection);
    EXPECT_EQ(selection.area, (CellArea{2, 2, 1, 2}));
    EXPECT_EQ(selection.gesture, SelectionGesture::None);

    // A press inside it carries the cells; the document changes only at the release.
    std::optional<zmap::test_support::CellNotices> written(document);
    SelectionPress(selection, 2, 3);
    EXPECT_EQ(selection.gesture, SelectionGesture::Moving);
    SelectionDrag(selection, 4, 9);
    SelectionDrag(selection, 5, 8);
    // Travel is measured from the press cell to the latest drag cell and does not add up: from row
    // 2, column 3 to row 5, column 8 is 3 down and 5 across.
    EXPECT_EQ(selection.moveDown, 3);
    EXPECT_EQ(selection.moveAcross, 5);
    EXPECT_TRUE(selection.IsMoving());
    EXPECT_EQ(written->Count(), 0);
    SelectionRelease(document, selection);
    EXPECT_EQ(document.Grid(), GridWith({{5, 7, 1}, {5, 8, 2}}));
    EXPECT_EQ(selection.area, (CellArea{5, 7, 1, 2}));
    EXPECT_FALSE(selection.IsMoving());
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), GridWith({{2, 2, 1}, {2, 3, 2}}));

    // A click inside it without a drag selects that one cell; a drag that comes back to its
    // press cell moves nothing.
    SelectionPress(selection, 5, 8);
    SelectionRelease(document, selection);
    EXPECT_EQ(selection.area, (CellArea{5, 8, 1, 1}));
    SelectArea(selection, {5, 7, 1, 2});
    // A fresh counter, so the drop and the undo above are not included.
    written.emplace(document);
    SelectionPress(selection, 5, 8);
    SelectionDrag(selection, 9, 9);
    SelectionDrag(selection, 5, 8);
    SelectionRelease(document, selection);
    // Although the travel is back to 0, this was a drag and not a click, so both cells stay
    // selected instead of just the pressed one.
    EXPECT_EQ(selection.area, (CellArea{5, 7, 1, 2}));
    EXPECT_EQ(written->Count(), 0);
    EXPECT_TRUE(document.CanRedo()) << "the undone move is still there to redo";

    // A press on a cell outside the grid takes the nearest cell inside it.
    SelectionPress(selection, 40, 900);
    EXPECT_EQ(selection.area, (CellArea{15, kLast, 1, 1}));
}

// The drag that started inside a selection whose edges are off screen: a level-high block of 151
// columns dragged far left and down stops at the level's edge, in the preview as at the drop,
// and the ground stays in the level.
TEST(SelectionTest, AMoveDragStopsAtTheLevelsEdge) {
    Document document;
    document.FillRows(15, 15, 4);  // the ground
    // Without this the undo at the end could take back the ground along with the move.
    document.EndStep();
    const Map ground = document.Grid();
    Selection selection;
    SelectArea(selection, {0, 20, 16, 151});
    SelectionPress(selection, 8, 100);
    SelectionDrag(selection, 15, 60);  // 7 down, 40 left: only 20 columns are free
    // The selection fills all 16 rows, so there is no room to travel down at all.
    EXPECT_EQ(selection.moveDown, 0);
    EXPECT_EQ(selection.moveAcross, -20);
    SelectionDrag(selection, 40, -900);  // far outside: the same stop
    EXPECT_EQ(selection.moveDown, 0);
    EXPECT_EQ(selection.moveAcross, -20);
    SelectionRelease(document, selection);
    EXPECT_EQ(selection.area, (CellArea{0, 0, 16, 151}));
    int groundCells = 0;
    for (int column = 0; column < kColumns; ++column) {
        groundCells += document.Grid().Get(15, column) == 4 ? 1 : 0;
    }
    // The block's ground lands on columns 0 to 150 and columns 151 to 170 are left empty. With the
    // untouched columns 171 to 500 that makes 151 + 330 = 481 cells.
    EXPECT_EQ(groundCells, kColumns - 20) << "the columns left behind are empty, none pushed out";
    EXPECT_EQ(document.Grid().Get(15, 0), 4);
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), ground);
}

TEST(SelectionTest, TheStatusLineNamesTheSelection) {
    // The caption puts width before height, the reverse of the order in CellArea.
    EXPECT_EQ(SelectionCaption({0, 20, 16, 151}), "Selection: 151 \u00d7 16 cells");
    EXPECT_EQ(SelectionHint({2, 2, 1, 3}, false), "Selection: 3 \u00d7 1 cells");
    EXPECT_EQ(SelectionHint({2, 2, 1, 3}, true),
              "Selection: 3 \u00d7 1 cells --- Drag It: Move --- Arrows: Nudge --- Ctrl+X / C / V "
              "--- Del: Empty");

    StatusCaptions captions;
    Selection selection;
    // Kept across the calls below. A call with an unchanged selection returns false; one after a
    // change returns true and has rewritten the status.
    std::optional<CellArea> named;
    EXPECT_FALSE(FollowSelectionInStatus(captions, selection, named, false, "hint"));
    SelectAll(selection);
    EXPECT_TRUE(FollowSelectionInStatus(captions, selection, named, false, "hint"));
    EXPECT_EQ(captions.status, "Selection: 501 \u00d7 16 cells");
    EXPECT_FALSE(FollowSelectionInStatus(captions, selection, named, false, "hint"));
    Deselect(selection);
    // Losing the selection counts as a change too, and the status falls back to the text passed
    // in.
    EXPECT_TRUE(FollowSelectionInStatus(captions, selection, named, false, "hint"));
    EXPECT_EQ(captions.status, "hint");
}

// Undo during a move drag: the drag ends first, its drop one step, which the undo takes back.
TEST(SelectionTest, EndingAGestureDropsAMoveInProgressAsItsRelease) {
    Document document;
    document.SetCell(3, 3, 7);
    document.EndStep();
    Selection selection;
    SelectArea(selection, {3, 3, 1, 1});
    SelectionPress(selection, 3, 3);
    SelectionDrag(selection, 3, 6);
    // Has to do what a release would: drop the piece 3 columns on, and close the step so that it
    // can be undone.
    EndSelectionGesture(document, selection);
    EXPECT_EQ(selection.gesture, SelectionGesture::None);
    EXPECT_EQ(document.Grid().Get(3, 6), 7);
    // Stops the test on failure, as the checks that follow only make sense on the undone grid.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid().Get(3, 3), 7);
    EXPECT_EQ(document.Grid().Get(3, 6), kEmptyCell);
    // The rest of the drag moves nothing: the gesture is over until the next press.
    SelectionDrag(selection, 3, 9);
    EXPECT_FALSE(selection.IsMoving());
    // Ending once more with no gesture under way must not drop the piece a second time.
    EndSelectionGesture(document, selection);
    EXPECT_EQ(document.Grid().Get(3, 3), 7);
}

// A move drag is a change before its drop: Undo is offered for it even with an empty history
// (as after a load); a drag back to where it started carries nothing.
TEST(SelectionTest, AMoveDragInProgressCanBeUndone) {
    Document document;
    document.SetCell(3, 3, 7);
    // With the history empty, an offer to undo can come only from the drag.
    zmap::test_support::StartHistoryHere(document);
    Selection selection;
    SelectArea(selection, {3, 3, 1, 1});
    EXPECT_FALSE(CanUndo(document, selection));
    SelectionPress(selection, 3, 3);
    SelectionDrag(selection, 3, 6);
    EXPECT_TRUE(CanUndo(document, selection));
    SelectionDrag(selection, 3, 3);
    EXPECT_FALSE(CanUndo(document, selection)) << "back at its start the drag carries nothing";
}

}  // namespace
}  // namespace zmap
