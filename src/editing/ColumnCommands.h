#pragma once

#include "editing/StatusCaptions.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "view/SelectionState.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// The column Insert Columns and Delete Columns act at: the selection's first column, else the
// cursor's.
int ColumnsCommandColumn(const ViewState& view, const Selection& selection);

// Edit > Insert Columns…: asks how many empty columns to put in at the command's column (1 up
// to the columns left from there, starting at the selection's width, else 1); when that would
// push filled cells past column 500 it says how many and goes on only on Ok. One undo step; the
// status line says what was done. A move drag in progress is dropped first, as Undo does. False
// when the grid did not change (cancelled, or only empty columns moved).
bool InsertColumnsCommand(Document& document, Selection& selection, const ViewState& view,
                          Dialogs& dialogs, StatusCaptions& captions);

// Edit > Delete Columns…: asks how many columns to take out at the command's column; when they
// hold filled cells it says how many are lost and goes on only on Ok. The rest moves left and
// empty columns fill the end. One undo step, reported in the status line.
bool DeleteColumnsCommand(Document& document, Selection& selection, const ViewState& view,
                          Dialogs& dialogs, StatusCaptions& captions);

// View > Go To Column…: asks for a column (0..500, starting at the cursor's), scrolls it into
// view centred as far as the scroll range allows, and puts the cursor on it in the row it was
// in, the coordinates naming its cell. False when cancelled.
bool GoToColumnCommand(ViewState& view, const TabSizes& tabs, Dialogs& dialogs,
                       StatusCaptions& captions);

}  // namespace zmap
