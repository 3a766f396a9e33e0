#pragma once

#include <functional>
#include <string>

#include "platform/Dialogs.h"

namespace zmap {

// The texts of the converter window that the logic reads and writes.
struct ConverterFields {
    std::string loadPath = "C:\\";     // Txt_LoadPath
    std::string savePath = "C:\\";     // Txt_SavePath
    std::string mapName = "untitled";  // Txt_MapName
};

FileDialogRequest BrowseLoadRequest();
FileDialogRequest BrowseSaveRequest();

// Cmd_BrowseLoad and Cmd_BrowseSave: a chosen path replaces the field; cancelling keeps it.
void BrowseLoad(ConverterFields& fields, Dialogs& dialogs);
void BrowseSave(ConverterFields& fields, Dialogs& dialogs);

// Cmd_Convert: refuses an empty load path, then an empty save path ("Error:"); otherwise
// disables the six controls, converts, shows "Converting Complete!" ("Done:") or the failure
// ("Error:"), and enables the controls again.
void RunConversion(const ConverterFields& fields, Dialogs& dialogs,
                   const std::function<void(bool)>& setInputsEnabled);

}  // namespace zmap
