#include "commands/FileCommands.h"

#include "commands/DiskChanges.h"
#include "commands/MapOptionsMemory.h"
#include "model/MapText.h"
#include "storage/Files.h"
#include "storage/MapFile.h"

namespace zmap {

namespace {

FileDialogRequest MapFileDialog(const char* title, const std::string& start) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kMapFileFilter;
    request.initialName = start;
    return request;
}

void ShowSaveError(Dialogs& dialogs, const std::string& path, const Result& result) {
    dialogs.ShowMessage("Error Saving File Requested.\n" + path + "\n" + result.error,
                        kSaveErrorTitle, MessageButtons::Ok);
}

// Writes the map file; on failure shows why and leaves the document as it was. On success the
// map is what the file at path holds: it becomes the document's file, with the stamp of what
// was written, and clean, and its options are remembered with the file.
bool WriteMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
              const std::string& path) {
    const std::string mapText = MapTextOf(document.Grid());
    const Result written = WriteTextFile(path, mapText);
    if (!written.Ok()) {
        ShowSaveError(dialogs, path, written);
        return false;
    }
    document.SetFilePath(path);
    RecordFileWritten(document, MapFileContent(mapText));
    document.MarkClean();
    memory.Remember(CanonicalMapPath(path), document.Options());
    return true;
}

std::string WithoutSurroundingQuotes(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

// The map file at path read over base (the reader keeps the cells a short row does not reach),
// with its remembered options; on failure the load error is shown and nothing is returned.
std::optional<ArrivingMap> ReadArrivingMap(Dialogs& dialogs, OptionsMemory& memory,
                                           const std::string& path, const Map& base) {
    Map grid = base;
    // Stamped before it is read: a write by something else in between then counts as a change
    // since the load, never the other way round.
    const std::optional<FileStamp> stamp = StampOf(path);
    const Result loaded = LoadMapFile(path, grid);
    if (!loaded.Ok()) {
        dialogs.ShowMessage(std::string(kLoadErrorText) + "\n" + path + "\n" + loaded.error,
                            kLoadErrorTitle, MessageButtons::Ok);
        return std::nullopt;
    }
    return ArrivingMap{grid,
                       path,
                       stamp,
                       GetMapName(path),
                       memory.Recall(CanonicalMapPath(path)).value_or(MapOptions{}),
                       Arrival::AsSaved};
}

}  // namespace

bool LoadMap(Document& document, Dialogs& dialogs, OptionsMemory& memory, const std::string& path) {
    const std::optional<ArrivingMap> map = ReadArrivingMap(dialogs, memory, path, document.Grid());
    if (!map) {
        return false;
    }
    document.Arrive(*map);
    return true;
}

void StartUp(Document& document, ToolState& tools, ViewState& view, Dialogs& dialogs,
             OptionsMemory& memory, const std::optional<std::string>& commandLinePath) {
    tools.selectedSlot = 0;
    view.zoomSize = kStandardZoom;
    std::optional<ArrivingMap> map;
    if (commandLinePath && !commandLinePath->empty()) {
        map = ReadArrivingMap(dialogs, memory, WithoutSurroundingQuotes(*commandLinePath), Map{});
    }
    document.Arrive(map.value_or(
        ArrivingMap{Map{}, std::nullopt, std::nullopt, kUntitled, MapOptions{}, Arrival::AsSaved}));
}

bool MayReplaceMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   Replacement replacement, const std::string& saveDialogStart,
                   const std::function<void()>& saved) {
    if (!document.IsDirty()) {
        return true;
    }
    const bool isNew = replacement == Replacement::NewMap;
    switch (dialogs.ShowMessage(
        "Save The Changes To " + document.Name() +
            (isNew ? " Before Clearing The Map?" : " Before Opening Another Map?"),
        isNew ? kNewMapTitle : kOpenMapTitle, MessageButtons::SaveDiscardCancel)) {
        case MessageAnswer::Save:
            if (!SaveMap(document, dialogs, memory, saveDialogStart)) {
                return false;
            }
            if (saved) {
                saved();
            }
            return true;
        case MessageAnswer::Discard:
            return true;
        default:
            return false;
    }
}

void NewMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
            const std::string& saveDialogStart, const std::function<void()>& saved) {
    if (!MayReplaceMap(document, dialogs, memory, Replacement::NewMap, saveDialogStart, saved)) {
        return;
    }
    document.StartNewMap(kUntitled);
}

bool LoadAsOpenMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   const std::string& path) {
    return LoadMap(document, dialogs, memory, path);
}

bool OpenMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart, const std::string& saveDialogStart,
             const std::function<void()>& saved) {
    if (!MayReplaceMap(document, dialogs, memory, Replacement::AnotherMap, saveDialogStart,
                       saved)) {
        return false;
    }
    // No must-exist check in the dialog: a missing file gets the load error like any other.
    const std::string path = dialogs.OpenFileDialog(MapFileDialog(kOpenDialogTitle, dialogStart));
    if (path.empty()) {
        return false;
    }
    return LoadAsOpenMap(document, dialogs, memory, path);
}

bool OpenMapFile(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                 const std::string& path, const std::string& saveDialogStart,
                 const std::function<void()>& saved) {
    return MayReplaceMap(document, dialogs, memory, Replacement::AnotherMap, saveDialogStart,
                         saved) &&
           LoadAsOpenMap(document, dialogs, memory, path);
}

bool SaveMapAs(Document& document, Dialogs& dialogs, OptionsMemory& memory,
               const std::string& dialogStart) {
    FileDialogRequest request = MapFileDialog(kSaveDialogTitle, dialogStart);
    request.confirmOverwrite = true;  // replacing a file is asked about first
    std::string path = dialogs.SaveFileDialog(request);
    if (path.empty()) {
        return false;
    }
    if (path.find(".zmp") == std::string::npos) {
        path += ".zmp";
    }
    if (!WriteMap(document, dialogs, memory, path)) {
        return false;
    }
    // The title names the file that Save now writes, as after Open.
    document.SetName(GetMapName(path));
    return true;
}

bool SaveMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart) {
    if (!document.HasFilePath()) {
        return SaveMapAs(document, dialogs, memory, dialogStart);
    }
    return MayOverwriteFile(document, dialogs) &&
           WriteMap(document, dialogs, memory, document.FilePath());
}

bool MayExit(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart) {
    if (!document.IsDirty()) {
        return true;
    }
    switch (dialogs.ShowMessage("Save The Changes To " + document.Name() + " Before Exiting?",
                                kExitTitle, MessageButtons::SaveDiscardCancel)) {
        case MessageAnswer::Save:
            return SaveMap(document, dialogs, memory, dialogStart);
        case MessageAnswer::Discard:
            return true;
        default:
            return false;
    }
}

}  // namespace zmap
