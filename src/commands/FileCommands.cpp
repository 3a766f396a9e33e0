#include "commands/FileCommands.h"

#include "storage/Files.h"
#include "storage/MapFile.h"
#include "model/MapText.h"

namespace zmap {

namespace {

bool AskYesNo(Platform& platform, const char* text, const char* title) {
    return platform.ShowMessage(text, title, MessageButtons::YesNo) == MessageAnswer::Yes;
}

FileDialogRequest MapFileDialog(const char* title) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kMapFileFilter;
    return request;
}

void ShowSaveError(Platform& platform, const std::string& path, const Result& result) {
    platform.ShowMessage("Error Saving File Requested.\n" + path + "\n" + result.error,
                         kSaveErrorTitle, MessageButtons::Ok);
}

// Writes the map file; on failure shows why and leaves the document as it was.
bool WriteMap(Editor& editor, Platform& platform, const std::string& path) {
    const Result written = WriteTextFile(path, MapTextOf(editor.Grid));
    if (!written.ok()) {
        ShowSaveError(platform, path, written);
        return false;
    }
    return true;
}

std::string WithoutSurroundingQuotes(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

}  // namespace

bool LoadMap(Editor& editor, Platform& platform, const std::string& path) {
    const Result loaded = LoadMapFile(path, editor.Grid);
    if (!loaded.ok()) {
        platform.ShowMessage(std::string(kLoadErrorText) + "\n" + path + "\n" + loaded.error,
                             kLoadErrorTitle, MessageButtons::Ok);
        return false;
    }
    editor.FilePath = path;
    editor.HasFilePath = true;
    editor.MapName = GetMapName(path);
    return true;
}

void StartUp(Editor& editor, Platform& platform,
             const std::optional<std::string>& commandLinePath) {
    editor.SelectedSlot = 0;
    editor.ZoomSize = kStandardZoom;
    editor.Grid.Clear();
    editor.Dirty = false;
    if (commandLinePath && !commandLinePath->empty() &&
        LoadMap(editor, platform, WithoutSurroundingQuotes(*commandLinePath))) {
        return;
    }
    editor.HasFilePath = false;
    editor.MapName = kUntitled;
}

void NewMap(Editor& editor, Platform& platform) {
    if (editor.Dirty &&
        !AskYesNo(platform, "Clear Current Map? Any Unsaved Changes Will Be Lost!", "New Map?")) {
        return;
    }
    editor.Grid.Clear();
    editor.Dirty = false;
}

bool OpenMap(Editor& editor, Platform& platform) {
    if (editor.Dirty &&
        !AskYesNo(platform, "Open Map? Any Unsaved Changes Will Be Lost!", "Open Map?")) {
        return false;
    }
    // No must-exist check in the dialog: a missing file gets the load error like any other.
    const std::string path = platform.OpenFileDialog(MapFileDialog(kOpenDialogTitle));
    if (path.empty()) {
        return false;
    }
    if (!LoadMap(editor, platform, path)) {
        return false;
    }
    editor.Dirty = false;
    return true;
}

bool SaveMapAs(Editor& editor, Platform& platform) {
    FileDialogRequest request = MapFileDialog(kSaveDialogTitle);
    request.confirmOverwrite = true;  // replacing a file is asked about first
    std::string path = platform.SaveFileDialog(request);
    if (path.empty()) {
        return false;
    }
    if (path.find(".zmp") == std::string::npos) {
        path += ".zmp";
    }
    if (!WriteMap(editor, platform, path)) {
        return false;
    }
    editor.FilePath = path;
    editor.HasFilePath = true;
    editor.Dirty = false;
    return true;
}

bool SaveMap(Editor& editor, Platform& platform) {
    if (!editor.HasFilePath) {
        return SaveMapAs(editor, platform);
    }
    if (!WriteMap(editor, platform, editor.FilePath)) {
        return false;
    }
    editor.Dirty = false;
    return true;
}

void BuildMatrixCode(Editor& editor, Platform& platform) {
    const std::string path = ScratchFilePath(platform);
    const Result written = WriteFileAtomically(path, MapTextOf(editor.Grid));
    if (!written.ok()) {
        ShowSaveError(platform, path, written);
        return;
    }
    if (!platform.OpenTextViewer(path)) {
        platform.ShowMessage("Unable To Start A Text Viewer For The Matrix Code.\n" + path,
                             "Error:", MessageButtons::Ok);
    }
}

std::string ScratchFilePath(Platform& platform) {
    return platform.ProgramFolder() + "/Temp.txt";
}

bool MayExit(Editor& editor, Platform& platform) {
    return !editor.Dirty ||
           AskYesNo(platform, "Exit Map Editor? Any Unsaved Changes Will Be Lost!", "Exit?");
}

void ShutDown(Platform& platform) {
    platform.DeleteFile(ScratchFilePath(platform));
}

}  // namespace zmap
