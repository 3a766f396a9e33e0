/*
 * Drives the map converter: the browse functions put a dialog's answer into the path fields, and
 * RunConversion checks those fields and hands them to ConvertOldMapFile. The steps share only the
 * caller's ConverterFields, so browsing can happen in either order or not at all.
 */
#include "commands/ConvertCommand.h"

#include "base/Result.h"
#include "storage/VariableFiles.h"

namespace zmap {

FileDialogRequest BrowseLoadRequest() {
    FileDialogRequest request;
    request.title = "Choose \"Super Zandu v1.2\"Map: (.8xp)";
    request.filter = "Ti-83 Executables |*.8xp;";
    return request;
}

FileDialogRequest BrowseSaveRequest() {
    FileDialogRequest request;
    request.title = "Save Converted Map As:";
    request.filter = "Ti-89 Data Variable |*.89e;";
    request.confirmOverwrite = true;
    return request;
}

void BrowseLoad(ConverterFields& fields, Dialogs& dialogs) {
    std::string chosen = dialogs.OpenFileDialog(BrowseLoadRequest());
    if (!chosen.empty()) {
        fields.loadPath = std::move(chosen);
    }
}

void BrowseSave(ConverterFields& fields, Dialogs& dialogs) {
    std::string chosen = dialogs.SaveFileDialog(BrowseSaveRequest());
    if (!chosen.empty()) {
        fields.savePath = std::move(chosen);
    }
}

void RunConversion(const ConverterFields& fields, Dialogs& dialogs,
                   const std::function<void(bool)>& setInputsEnabled) {
    // Both checks return before the inputs are disabled, so these exits have nothing to enable
    // again. They refuse empty text only: the initial "C:\" passes.
    if (fields.loadPath.empty()) {
        dialogs.ShowMessage("Invalid Load Path", "Error:", MessageButtons::Ok);
        return;
    }
    if (fields.savePath.empty()) {
        dialogs.ShowMessage("Invalid Save Path", "Error:", MessageButtons::Ok);
        return;
    }
    setInputsEnabled(false);
    const Result result = ConvertOldMapFile(fields.loadPath, fields.savePath, fields.mapName);
    if (result.Ok()) {
        dialogs.ShowMessage("Converting Complete!", "Done:", MessageButtons::Ok);
    } else {
        dialogs.ShowMessage(result.error, "Error:", MessageButtons::Ok);
    }
    // Success and failure both reach this line; a return added between the two calls would leave
    // the inputs disabled.
    setInputsEnabled(true);
}

}  // namespace zmap
