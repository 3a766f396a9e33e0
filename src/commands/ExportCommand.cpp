/*
 * Exports the document's grid to a variable file: the dialog's answer goes through ExportPath to
 * WriteMapVariableFile, and only a failure is reported.
 */
#include "commands/ExportCommand.h"

#include "storage/VariableFiles.h"

namespace zmap {

FileDialogRequest ExportDialogRequest() {
    FileDialogRequest request;
    request.title = "Export Zandu Map *.89e";
    request.filter = "Zandu Map Files / 89 Expression Files |*.89e;";
    request.confirmOverwrite = true;
    return request;
}

std::string ExportPath(std::string chosen) {
    if (chosen.find(".89e") == std::string::npos) {
        chosen += ".89e";
    }
    return chosen;
}

void ExportMap(const Document& document, const std::string& calcName, Dialogs& dialogs) {
    const std::string chosen = dialogs.SaveFileDialog(ExportDialogRequest());
    // Tested before ExportPath runs, because that would turn the empty answer of a cancelled
    // dialog into the file name ".89e".
    if (chosen.empty()) {
        return;
    }
    const Result result = WriteMapVariableFile(document.Grid(), calcName, ExportPath(chosen));
    if (!result.Ok()) {
        dialogs.ShowMessage(result.error, "Error:", MessageButtons::Ok);
    }
}

}  // namespace zmap
