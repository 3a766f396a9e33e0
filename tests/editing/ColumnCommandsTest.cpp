/*
 * Checks the commands that insert, delete and go to columns, together with the column arithmetic
 * of inserting and deleting. A fake platform plays the dialogs: a test queues the number typed and
 * the button pressed, runs the command, then reads back which requests were made. RunColumnCase
 * does this for the insert and delete tables and compares grid, status text, selection and undo
 * history. ColumnShiftTest calls the counting and shifting functions directly, without document or
 * dialogs, and the last test follows the view's scroll and cursor after a jump.
 */
#include "editing/ColumnCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/ColumnShift.h"
#include "model/Block.h"
#include "support/Arrivals.h"
#include "support/FakePlatform.h"
#include "support/PlacedCells.h"

namespace zmap {
namespace {

using test_support::GridWith;
using test_support::Placed;

// Columns are numbered 0 to 500, so this is 500, the number the loss questions name.
constexpr int kLast = kColumns - 1;

enum class Command { Insert, Delete };

// One command on a level that starts with `before`: where it acts (the cursor's column, or the
// selection), the number typed (nothing: Cancel), the answer to the loss question when one is
// asked, and what it must leave.
struct ColumnCase {
    const char* name;
    Command command;
    std::vector<Placed> before;
    int cursorColumn;
    std::optional<CellArea> selected;
    std::optional<int> typed;
    // Queued for every case, even one that expects no question; there it must stay unused.
    MessageAnswer lossAnswer;
    // What is expected.
    int initialCount;                     // the number the dialog starts with
    // The columns from the one acted on to the end: 501 - 100 = 401 at column 100, and 1 at column
    // 500.
    int largestCount;                     // the largest it accepts
    std::optional<std::string> question;  // the loss question, when one is asked
    std::vector<Placed> after;            // the whole grid afterwards
    std::string status;                   // the status line's report (empty: untouched)
};

// Runs one case against a fresh document and platform. The command's return value must say whether
// the grid differs, not whether the user confirmed: shifting only empty columns reports its status
// yet returns false and leaves the document unmodified.
void RunColumnCase(const ColumnCase& c) {
    SCOPED_TRACE(c.name);
    Document document;
    document.ReplaceCells(GridWith(c.before));
    // Makes the starting cells the base of the history, so that the checks of IsDirty and of a
    // single undo step see the command's edit alone.
    zmap::test_support::StartHistoryHere(document);
    const Map before = document.Grid();
    Selection selection;
    selection.area = c.selected;
    ViewState view;
    // The column acted on is scrollX plus cursorX. The scroll stops at 471, so column 500 is
    // reached as 471 + 29, while column 100 is scroll 100 with the cursor at 0.
    view.scrollX = static_cast<int16_t>(std::min(c.cursorColumn, 471));
    view.cursorX = static_cast<int16_t>(c.cursorColumn - view.scrollX);
    test_support::FakePlatform platform;
    platform.typedNumbers.push_back(c.typed);
    platform.answers.push_back(c.lossAnswer);
    StatusCaptions captions;

    const bool changed = c.command == Command::Insert
                             ? InsertColumnsCommand(document, selection, view, platform, captions)
                             : DeleteColumnsCommand(document, selection, view, platform, captions);

    ASSERT_EQ(platform.numberRequests.size(), 1u);
    EXPECT_EQ(platform.numberRequests[0].title,
              c.command == Command::Insert ? "Insert Columns" : "Delete Columns");
    EXPECT_EQ(platform.numberRequests[0].minimum, 1);
    EXPECT_EQ(platform.numberRequests[0].maximum, c.largestCount);
    EXPECT_EQ(platform.numberRequests[0].initial, c.initialCount);
    if (c.question) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, *c.question);
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    } else {
        EXPECT_TRUE(platform.messages.empty());
    }
    const Map after = GridWith(c.after);
    EXPECT_EQ(document.Grid(), after);
    EXPECT_EQ(changed, !(after == before));
    EXPECT_EQ(document.IsDirty(), changed);
    EXPECT_EQ(captions.status, c.status);
    EXPECT_EQ(selection.area, c.selected) << "the selection stays where it was";
    if (changed) {
        EXPECT_FALSE(document.StepIsOpen());
        // One Undo must bring back the whole former grid, cells pushed off the end or deleted
        // included, and leave nothing further to undo.
        EXPECT_TRUE(document.Undo());
        EXPECT_EQ(document.Grid(), before);
        EXPECT_FALSE(document.CanUndo()) << "one undo step";
    }
}

TEST(ColumnCommandsTest, InsertPutsEmptyColumnsInAndAsksBeforeCellsFallOffTheEnd) {
    // Columns from the insertion point on move right by the count. With 20 at column 100, column
    // 119 goes to 139 and column 480 to 500, the last place. Columns 481 to 500 would land past
    // it, so filled cells there raise the question: in the Ok case the cell at 480 survives and
    // those at 481 and 500 are lost.
    const ColumnCase cases[] = {
        {"room for 20 at column 100, empty end",
         Command::Insert,
         {{15, 99, 1}, {15, 100, 2}, {0, 119, 3}, {7, 480, 4}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Cancel,
         1,
         401,
         std::nullopt,
         {{15, 99, 1}, {15, 120, 2}, {0, 139, 3}, {7, kLast, 4}},
         "Inserted 20 empty columns at column 100."},
        {"filled end, Cancel: nothing changes",
         Command::Insert,
         {{15, 100, 2}, {3, 481, 5}, {4, 481, 5}, {9, kLast, 6}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Cancel,
         1,
         401,
         "Inserting 20 columns at column 100 pushes 3 filled cells past column 500. They will "
         "be lost.",
         {{15, 100, 2}, {3, 481, 5}, {4, 481, 5}, {9, kLast, 6}},
         "No columns inserted."},
        {"filled end, Ok: the cells past the end go",
         Command::Insert,
         {{15, 100, 2}, {3, 480, 4}, {3, 481, 5}, {9, kLast, 6}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Ok,
         1,
         401,
         "Inserting 20 columns at column 100 pushes 2 filled cells past column 500. They will "
         "be lost.",
         {{15, 120, 2}, {3, kLast, 4}},
         "Inserted 20 empty columns at column 100, 2 filled cells lost."},
        {"at column 0, one column",
         Command::Insert,
         {{0, 0, 1}, {15, 1, 2}},
         0,
         std::nullopt,
         1,
         MessageAnswer::Cancel,
         1,
         kColumns,
         std::nullopt,
         {{0, 1, 1}, {15, 2, 2}},
         "Inserted 1 empty column at column 0."},
        {"at column 500 with its cell: the one column left is emptied after the question",
         Command::Insert,
         {{2, kLast - 1, 1}, {2, kLast, 2}},
         kLast,
         std::nullopt,
         1,
         MessageAnswer::Ok,
         1,
         1,
         "Inserting 1 column at column 500 pushes 1 filled cell past column 500. They will be "
         "lost.",
         {{2, kLast - 1, 1}},
         "Inserted 1 empty column at column 500, 1 filled cell lost."},
        {"inside a selection: at its first column, its width offered",
         Command::Insert,
         {{5, 200, 1}, {5, 209, 2}, {6, 199, 3}},
         30,
         CellArea{4, 200, 3, 10},
         10,
         MessageAnswer::Cancel,
         10,
         301,
         std::nullopt,
         {{5, 210, 1}, {5, 219, 2}, {6, 199, 3}},
         "Inserted 10 empty columns at column 200."},
        {"only empty columns move: no step, but said",
         Command::Insert,
         {{5, 10, 1}},
         100,
         std::nullopt,
         5,
         MessageAnswer::Cancel,
         1,
         401,
         std::nullopt,
         {{5, 10, 1}},
         "Inserted 5 empty columns at column 100."},
        {"the number box cancelled",
         Command::Insert,
         {{5, 100, 1}},
         100,
         std::nullopt,
         std::nullopt,
         MessageAnswer::Cancel,
         1,
         401,
         std::nullopt,
         {{5, 100, 1}},
         ""},
    };
    for (const ColumnCase& c : cases) {
        RunColumnCase(c);
    }
}

TEST(ColumnCommandsTest, DeleteTakesColumnsOutAndFillsTheEndWithEmptyOnes) {
    // Here the question counts the cells inside the deleted columns, not those at the end.
    // Deleting 20 at column 100 takes out 100 to 119; column 120 becomes 100 and column 500
    // becomes 480, with empty columns behind it. In the selection case columns 300 to 304 go, so
    // the cell at 299 stays and the one at 305 moves to 300.
    const ColumnCase cases[] = {
        {"20 at column 100, empty columns: no question",
         Command::Delete,
         {{15, 99, 1}, {15, 120, 2}, {9, kLast, 6}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Cancel,
         1,
         401,
         std::nullopt,
         {{15, 99, 1}, {15, 100, 2}, {9, kLast - 20, 6}},
         "Deleted 20 columns at column 100."},
        {"filled columns, Cancel: nothing changes",
         Command::Delete,
         {{15, 100, 1}, {0, 119, 2}, {0, 120, 3}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Cancel,
         1,
         401,
         "Deleting 20 columns at column 100 removes 2 filled cells.",
         {{15, 100, 1}, {0, 119, 2}, {0, 120, 3}},
         "No columns deleted."},
        {"filled columns, Ok",
         Command::Delete,
         {{15, 100, 1}, {0, 119, 2}, {0, 120, 3}},
         100,
         std::nullopt,
         20,
         MessageAnswer::Ok,
         1,
         401,
         "Deleting 20 columns at column 100 removes 2 filled cells.",
         {{0, 100, 3}},
         "Deleted 20 columns at column 100, 2 filled cells lost."},
        {"at column 0",
         Command::Delete,
         {{0, 1, 1}, {15, 2, 2}},
         0,
         std::nullopt,
         1,
         MessageAnswer::Cancel,
         1,
         kColumns,
         std::nullopt,
         {{0, 0, 1}, {15, 1, 2}},
         "Deleted 1 column at column 0."},
        {"at column 500",
         Command::Delete,
         {{3, kLast - 1, 1}, {3, kLast, 2}},
         kLast,
         std::nullopt,
         1,
         MessageAnswer::Ok,
         1,
         1,
         "Deleting 1 column at column 500 removes 1 filled cell.",
         {{3, kLast - 1, 1}},
         "Deleted 1 column at column 500, 1 filled cell lost."},
        {"the selected columns, whatever the cursor",
         Command::Delete,
         {{0, 299, 1}, {0, 300, 2}, {15, 304, 3}, {15, 305, 4}},
         10,
         CellArea{0, 300, 16, 5},
         5,
         MessageAnswer::Ok,
         5,
         201,
         "Deleting 5 columns at column 300 removes 2 filled cells.",
         {{0, 299, 1}, {15, 300, 4}},
         "Deleted 5 columns at column 300, 2 filled cells lost."},
    };
    for (const ColumnCase& c : cases) {
        RunColumnCase(c);
    }
}

TEST(ColumnShiftTest, TheCountsAndTheGridsAgreeAtTheEdges) {
    Map grid;
    for (int column = 0; column < kColumns; ++column) {
        // The row cycles through 0 to 15 as the column advances, so the shifts are tried on every
        // row, and a count of filled cells equals a count of columns.
        grid.Set(column % kRows, column, 1);  // one filled cell in every column
    }
    // Both expected counts are the columns really touched, the smaller of count and 501 minus
    // column: 20 at column 490 gives 11, and 50 at column 500 gives 1.
    const struct {
        int column, count, pushedOff, inColumns;
    } cases[] = {
        {100, 20, 20, 20}, {0, kColumns, kColumns, kColumns}, {0, 0, 0, 0}, {kLast, 1, 1, 1},
        {kLast, 50, 1, 1},  // never more than the columns left
        {-5, 1, 1, 1},      // the column is kept within the level
        {490, 20, 11, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " + " + std::to_string(c.count));
        EXPECT_EQ(CellsPushedOffTheEnd(grid, c.column, c.count), c.pushedOff);
        EXPECT_EQ(FilledCellsInColumns(grid, c.column, c.count), c.inColumns);
        const int filled = kColumns;
        const auto count = [](const Map& m) {
            int n = 0;
            for (const int16_t cell : m.Cells()) {
                n += cell != kEmptyCell ? 1 : 0;
            }
            return n;
        };
        // The columns shifted in are empty, so the totals fall by just what was pushed off or
        // deleted.
        EXPECT_EQ(count(WithColumnsInserted(grid, c.column, c.count)), filled - c.pushedOff);
        EXPECT_EQ(count(WithColumnsDeleted(grid, c.column, c.count)), filled - c.inColumns);
    }
    // An insert then a delete of the same columns gives back what did not fall off the end.
    Map withoutTheEnd = grid;
    // Inserting at 100 pushes columns 481 to 500 off; deleting the same 20 moves the rest back and
    // leaves empty columns at the end. The expected grid is therefore the original with its last
    // 20 columns emptied in all 16 rows.
    EmptyCells(withoutTheEnd, {0, kColumns - 20, kRows, 20});
    EXPECT_EQ(WithColumnsDeleted(WithColumnsInserted(grid, 100, 20), 100, 20), withoutTheEnd);
}

TEST(ColumnCommandsTest, GoToColumnCentresItWhereTheRangeAllowsAndPutsTheCursorThere) {
    // The first column is the typed one less half the whole columns in view, rounded down, then
    // kept within 0 to 471. At zoom 16, 39 columns show: 100 gives 100 - 19 = 81, 10 would give -9
    // and becomes 0, and 500 would give 481 and becomes 471.
    const struct {
        int zoom;
        int typed;
        int scrollX;  // the first visible column afterwards
    } cases[] = {
        {16, 100, 100 - 39 / 2},
        {16, 0, 0},
        {16, 10, 0},     // clamped at the left end
        {16, 500, 471},  // the largest first column
        {32, 250, 250 - 19 / 2},
        {4, 300, 300 - 156 / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typed) + " at zoom " + std::to_string(c.zoom));
        ViewState view;
        view.zoomSize = static_cast<int16_t>(c.zoom);
        view.scrollX = 40;
        view.cursorX = 3;
        view.cursorY = 5;
        view.cursorOnLevel = false;  // the pointer was last below the level
        test_support::FakePlatform platform;
        platform.typedNumbers.push_back(c.typed);
        StatusCaptions captions;
        EXPECT_TRUE(GoToColumnCommand(view, TabSizes{}, platform, captions));
        ASSERT_EQ(platform.numberRequests.size(), 1u);
        EXPECT_EQ(platform.numberRequests[0].initial, 43) << "the cursor's column";
        EXPECT_EQ(platform.numberRequests[0].minimum, 0);
        EXPECT_EQ(platform.numberRequests[0].maximum, kLast);
        EXPECT_EQ(view.scrollX, c.scrollX);
        // cursorX counts from the first visible column, so only the sum names the level's column:
        // typing 500 leaves the cursor at 29 with the scroll at 471.
        EXPECT_EQ(view.cursorX + view.scrollX, c.typed);
        EXPECT_EQ(view.cursorY + RowOffset(view.scrollY), 5) << "the cursor keeps its row";
        EXPECT_TRUE(view.cursorOnLevel);
        EXPECT_EQ(captions.xyPos, std::to_string(c.typed) + ", 5");
        EXPECT_EQ(captions.status, "Cursor at column " + std::to_string(c.typed) + ".");
    }

    ViewState view;
    view.scrollX = 40;
    const ViewState before = view;
    // No number is queued, which stands for Cancel; the command must then return false and leave
    // the view, compared as a whole, and the status text alone.
    test_support::FakePlatform platform;  // the box cancelled
    StatusCaptions captions;
    EXPECT_FALSE(GoToColumnCommand(view, TabSizes{}, platform, captions));
    EXPECT_EQ(view, before);
    EXPECT_EQ(captions.status, "");
}

}  // namespace
}  // namespace zmap
