#pragma once

#include <string>

#include "model/Document.h"
#include "platform/Dialogs.h"

namespace zmap {

// The save dialog of File > Export To 89e.
FileDialogRequest ExportDialogRequest();

// The chosen path with ".89e" appended unless it holds that text somewhere already (an exact,
// case-sensitive search, so "x.89E" becomes "x.89E.89e" and "a.89e/x" stays as it is).
std::string ExportPath(std::string chosen);

// File > Export To 89e: asks for a path (cancelling does nothing), applies the ".89e" rule and
// writes the grid with the on-calculator name of the options panel. A failure is shown in a
// message box titled "Error:". Changes nothing of the document.
void ExportMap(const Document& document, const std::string& calcName, Dialogs& dialogs);

}  // namespace zmap
