/*
 * Saves the selected cells as a named prefab, and renames or deletes a stored one, with the
 * dialogs each step needs. Each command returns a sentence telling what was done, or an empty
 * string when nothing was done; failures have already been shown in a message by then. Saving and
 * renaming get their name through the same box and tidying, so both hold to the same naming rules.
 */
#include "commands/PrefabCommands.h"

#include <optional>

#include "editing/Selection.h"
#include "formats/PrefabName.h"

namespace zmap {

namespace {

constexpr const char* kSaveTitle = "Save Selection As Prefab";
constexpr const char* kRenameTitle = "Rename Prefab";
constexpr const char* kDeleteTitle = "Delete Prefab";

// The name typed into a box, tidied; a name that cannot be kept is refused in a message.
std::optional<std::string> AskName(Dialogs& dialogs, const char* title,
                                   const std::string& initial) {
    const std::optional<std::string> typed = dialogs.AskText("Name of the prefab:", title, initial);
    if (!typed) {
        return std::nullopt;
    }
    std::string name;
    // The tidied name, not the typed text, is what the callers compare, look up and store.
    const Result tidy = TidyPrefabName(*typed, name);
    if (!tidy.Ok()) {
        dialogs.ShowMessage(tidy.error, title, MessageButtons::Ok);
        return std::nullopt;
    }
    return name;
}

// The escaped bytes are the multiplication sign in UTF-8: 3 columns and 2 rows read "3 × 2 cells".
std::string Size(const Block& block) {
    return std::to_string(block.columns) + " \xc3\x97 " + std::to_string(block.rows) + " cells";
}

}  // namespace

std::string SaveSelectionAsPrefab(const Document& document, const Selection& selection,
                                  Dialogs& dialogs, Folders& folders) {
    const Block block = CopySelection(document, selection);
    // The selection and the folder are checked before the name is asked, so the user does not type
    // one in vain.
    if (block.IsEmpty()) {
        dialogs.ShowMessage("Select the cells to keep first.", kSaveTitle, MessageButtons::Ok);
        return {};
    }
    const std::string folder = folders.PrefabFolder();
    if (folder.empty()) {
        dialogs.ShowMessage("There is no data folder to keep prefabs in.", kSaveTitle,
                            MessageButtons::Ok);
        return {};
    }
    const std::optional<std::string> name = AskName(dialogs, kSaveTitle, {});
    if (!name) {
        return {};
    }
    // The question comes up only when the name is taken, and any answer but Yes keeps the stored
    // prefab.
    if (PrefabExists(folder, *name) &&
        dialogs.ShowMessage("A prefab named " + *name + " exists. Replace it?", kSaveTitle,
                            MessageButtons::YesNo) != MessageAnswer::Yes) {
        return {};
    }
    const Result written = WritePrefab(folder, *name, block);
    if (!written.Ok()) {
        dialogs.ShowMessage("Could not keep the prefab " + *name + ": " + written.error + ".",
                            kSaveTitle, MessageButtons::Ok);
        return {};
    }
    return "Saved the prefab " + *name + " (" + Size(block) + ").";
}

std::string RenameStoredPrefab(const StoredPrefab& prefab, Dialogs& dialogs) {
    const std::optional<std::string> name = AskName(dialogs, kRenameTitle, prefab.name);
    // Compared after tidying, so a name that tidies to the present one counts as no change and
    // leaves the file alone.
    if (!name || *name == prefab.name) {
        return {};
    }
    // No question about replacing is asked here, unlike when saving; an error from the rename is
    // shown with its reason.
    const Result renamed = RenamePrefab(prefab.path, *name);
    if (!renamed.Ok()) {
        dialogs.ShowMessage(
            "Could not rename the prefab " + prefab.name + ": " + renamed.error + ".", kRenameTitle,
            MessageButtons::Ok);
        return {};
    }
    return "Renamed the prefab " + prefab.name + " to " + *name + ".";
}

std::string DeleteStoredPrefab(const StoredPrefab& prefab, Dialogs& dialogs) {
    // Asked before the file is touched; any answer but Yes ends here with nothing deleted.
    if (dialogs.ShowMessage("Delete the prefab " + prefab.name + "? It cannot be had back.",
                            kDeleteTitle, MessageButtons::YesNo) != MessageAnswer::Yes) {
        return {};
    }
    const Result deleted = DeletePrefab(prefab.path);
    if (!deleted.Ok()) {
        dialogs.ShowMessage(
            "Could not delete the prefab " + prefab.name + ": " + deleted.error + ".", kDeleteTitle,
            MessageButtons::Ok);
        return {};
    }
    return "Deleted the prefab " + prefab.name + ".";
}

}  // namespace zmap
