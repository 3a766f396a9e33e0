/*
 * Runs the column commands as conversations with the user: ask for a number, act on it, report in
 * the status line. Insert and delete follow the same course: they end any selection gesture,
 * settle the column and the count, ask again if filled cells would be lost, and only then change
 * the document through the functions of ColumnShift. Going to a column changes only the view and
 * the captions.
 */
#include "editing/ColumnCommands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editing/ColumnShift.h"
#include "editing/OverviewNavigation.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"

namespace zmap {

namespace {

constexpr const char* kInsertTitle = "Insert Columns";
constexpr const char* kDeleteTitle = "Delete Columns";
constexpr const char* kGoToTitle = "Go To Column";

std::string Cells(int count) {
    return std::to_string(count) + (count == 1 ? " filled cell" : " filled cells");
}

std::string Columns(int count) {
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

// How many columns, asked for at column: the selection's width to begin with, as selecting the
// columns first is the natural way to say which.
std::optional<int> AskColumnCount(Dialogs& dialogs, const Selection& selection, int column,
                                  const std::string& prompt, const char* title) {
    // At column 498 of 0 to 500 this gives 3, so a selection 8 wide offers 3 to begin with. The
    // column must lie on the level: most is then at least 1, which the clamp below needs for a
    // valid range.
    const int most = kColumns - column;
    const int initial = selection.area ? selection.area->columns : 1;
    const std::optional<int> count =
        dialogs.AskNumber({prompt, title, 1, most, std::clamp(initial, 1, most)});
    // The dialog gets the limits too, but its answer is checked again: anything below 1 counts as
    // cancelling, anything above most is cut down to it.
    if (!count || *count < 1) {
        return std::nullopt;
    }
    return std::min(*count, most);
}

bool LossAccepted(Dialogs& dialogs, const std::string& question, const char* title) {
    return dialogs.ShowMessage(question, title, MessageButtons::OkCancel) == MessageAnswer::Ok;
}

}  // namespace

int ColumnsCommandColumn(const ViewState& view, const Selection& selection) {
    if (selection.area) {
        return selection.area->left;
    }
    // The cursor counts from the first visible column, so cursorX 4 with scrollX 100 means column
    // 104. The clamp covers a cursor beyond the last column.
    return std::clamp(view.cursorX + view.scrollX, 0, kColumns - 1);
}

bool InsertColumnsCommand(Document& document, Selection& selection, const ViewState& view,
                          Dialogs& dialogs, StatusCaptions& captions) {
    // Comes before the column and the loss are worked out, as both depend on the selection and the
    // grid that ending a gesture may alter.
    EndSelectionGesture(document, selection);
    const int column = ColumnsCommandColumn(view, selection);
    const std::optional<int> count = AskColumnCount(
        dialogs, selection, column,
        "How many empty columns to insert at column " + std::to_string(column) + "?", kInsertTitle);
    if (!count) {
        return false;
    }
    // Has to be counted before the insert, as the cells are gone afterwards. The same number
    // serves the question and the final report.
    const int lost = CellsPushedOffTheEnd(document.Grid(), column, *count);
    if (lost > 0 &&
        !LossAccepted(dialogs,
                      "Inserting " + Columns(*count) + " at column " + std::to_string(column) +
                          " pushes " + Cells(lost) + " past column " +
                          std::to_string(kColumns - 1) + ". They will be lost.",
                      kInsertTitle)) {
        Report(captions, "No columns inserted.");
        return false;
    }
    const bool changed = InsertColumns(document, column, *count);
    // Reported even when changed is false, as when only empty columns moved.
    Report(captions, InsertedColumnsMessage(column, *count, lost));
    return changed;
}

bool DeleteColumnsCommand(Document& document, Selection& selection, const ViewState& view,
                          Dialogs& dialogs, StatusCaptions& captions) {
    EndSelectionGesture(document, selection);
    const int column = ColumnsCommandColumn(view, selection);
    const std::optional<int> count = AskColumnCount(
        dialogs, selection, column,
        "How many columns to delete from column " + std::to_string(column) + "?", kDeleteTitle);
    if (!count) {
        return false;
    }
    // The loss here is what the deleted columns themselves hold; nothing is pushed off the end.
    const int lost = FilledCellsInColumns(document.Grid(), column, *count);
    if (lost > 0 && !LossAccepted(dialogs,
                                  "Deleting " + Columns(*count) + " at column " +
                                      std::to_string(column) + " removes " + Cells(lost) + ".",
                                  kDeleteTitle)) {
        Report(captions, "No columns deleted.");
        return false;
    }
    const bool changed = DeleteColumns(document, column, *count);
    Report(captions, DeletedColumnsMessage(column, *count, lost));
    return changed;
}

bool GoToColumnCommand(ViewState& view, const TabSizes& tabs, Dialogs& dialogs,
                       StatusCaptions& captions) {
    const int current = std::clamp(view.cursorX + view.scrollX, 0, kColumns - 1);
    const std::optional<int> asked =
        dialogs.AskNumber({"Go to which column (0 to " + std::to_string(kColumns - 1) + ")?",
                           kGoToTitle, 0, kColumns - 1, current});
    if (!asked) {
        return false;
    }
    const int column = std::clamp(*asked, 0, kColumns - 1);
    // The row is turned into a level row before the view scrolls, because cursorY counts from the
    // first visible row and scrollY may change below.
    const int row = std::clamp(view.cursorY + RowOffset(view.scrollY), 0, kRows - 1);
    CentreViewOn(view, tabs, column, row);
    // Worked out after centring, from the new scroll position: column 250 with scrollX at 240
    // gives cursorX 10. Near the level's ends the view cannot centre fully, so the cursor lands
    // off the middle.
    view.cursorX = static_cast<int16_t>(column - view.scrollX);
    view.cursorY = static_cast<int16_t>(std::max(0, row - RowOffset(view.scrollY)));
    // The cursor is on the level now, wherever the pointer left it, and the coordinates name it.
    view.cursorOnLevel = true;
    captions.xyPos = std::to_string(column) + ", " + std::to_string(row);
    Report(captions, "Cursor at column " + std::to_string(column) + ".");
    return true;
}

}  // namespace zmap
