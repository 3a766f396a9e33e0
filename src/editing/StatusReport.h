#pragma once

#include <string>

#include "editing/StatusCaptions.h"

namespace zmap {

// A command's report in the status line ("Filled 37 cells."). It stays while the pointer
// moves over the map, where the map's hint would otherwise take its place, until the next
// edit, undo or redo clears it.
void Report(StatusCaptions& captions, std::string text);

// A change notice of the document (DocumentChange bits): an edit, undo or redo (each changes
// cells) clears the report of an earlier command.
void ClearReportAfter(StatusCaptions& captions, unsigned changes);

// The map's hint when the pointer moves over it: shown unless a report is.
void ShowMapHint(StatusCaptions& captions, const char* hint);

}  // namespace zmap
