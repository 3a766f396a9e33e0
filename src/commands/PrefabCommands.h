#pragma once

#include <string>

#include "model/Document.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "storage/PrefabFiles.h"
#include "view/SelectionState.h"

namespace zmap {

// What the prefab commands ask and tell. Each returns its report for the status line, empty
// when the user cancelled or was told in a message box why nothing was done.

// Edit > Save Selection As Prefab…: asks for a name, refuses a name that cannot be kept (with
// the reason), asks before replacing a prefab of the same name, then keeps the selected cells
// in the prefab folder: "Saved the prefab Gate (3 × 2 cells)."
std::string SaveSelectionAsPrefab(const Document& document, const Selection& selection,
                                  Dialogs& dialogs, Folders& folders);

// Rename in the Prefabs window: asks for the new name, starting with the old one.
std::string RenameStoredPrefab(const StoredPrefab& prefab, Dialogs& dialogs);

// Delete in the Prefabs window: asks first, as the file cannot be had back.
std::string DeleteStoredPrefab(const StoredPrefab& prefab, Dialogs& dialogs);

}  // namespace zmap
