#pragma once

#include <functional>
#include <optional>
#include <string>

#include "commands/OptionsMemory.h"
#include "editing/ToolState.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "view/ViewState.h"

namespace zmap {

// The dialogs of the file commands.
inline constexpr const char* kMapFileFilter = "Zandu Map Files |*.zmp;";
inline constexpr const char* kOpenDialogTitle = "Load Zandu Map *.zmp";
inline constexpr const char* kSaveDialogTitle = "Save Zandu Map *.zmp";
inline constexpr const char* kSaveErrorTitle = "Error Saving File:";
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kExitTitle = "Exit?";
inline constexpr const char* kNewMapTitle = "New Map?";
inline constexpr const char* kOpenMapTitle = "Open Map?";

// Title and first line of the message shown when a map cannot be loaded.
inline constexpr const char* kLoadErrorTitle = "Error Loading File:";
inline constexpr const char* kLoadErrorText =
    "Error Loading File Requested. Possible Bad Data Or Wrong File Type.";

// Loads the map file at path into the document and makes it the current file: the grid, the
// path, the name and the options remembered for it (else the defaults) arrive together, its
// history starts afresh and it has no unsaved changes (every way a map arrives from its file
// comes through here). On failure it shows the load error with
// the path and the reason, changes nothing and returns false.
bool LoadMap(Document& document, Dialogs& dialogs, OptionsMemory& memory, const std::string& path);

// The main window's load: palette slot 0 selected, zoom 100 %, an empty grid, no unsaved
// changes, then the map named on the command line or "Untitled". The path may still carry the
// double quotes it was given in; one surrounding pair is dropped. A path that cannot be loaded
// shows the load error and the editor starts as "Untitled".
void StartUp(Document& document, ToolState& tools, ViewState& view, Dialogs& dialogs,
             OptionsMemory& memory, const std::optional<std::string>& commandLinePath);

// What is to take the open map's place, for the question asked before.
enum class Replacement { NewMap, AnotherMap };

// Whether the open map may give way to another (New, Open, Open Recent, a dropped file): at
// once without unsaved changes; with them it asks Exit's question, Save / Discard / Cancel. Save
// writes the map as Save does (a map without a file asks for a path, the dialog starting at
// saveDialogStart; a file changed on disk is asked about) and lets it go only when the write
// succeeded, after telling saved (which may remember the map among the recent ones, as Save
// does); Discard lets it go; Cancel, the question closed, or a Save that failed or was cancelled
// keep everything as it was.
bool MayReplaceMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   Replacement replacement, const std::string& saveDialogStart = {},
                   const std::function<void()>& saved = {});

// Empties the grid, after the question when there are unsaved changes, as one edit step that
// can be undone, and makes the map "Untitled" with no file: Save asks for a path, as Save As
// does.
void NewMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
            const std::string& saveDialogStart = {}, const std::function<void()>& saved = {});

// Asks (when there are unsaved changes) and then for a file, and loads it; the loaded map's
// history starts there. A cancelled dialog, a Cancel or a failed load change nothing and give
// false; true when a map was loaded. The dialog starts at dialogStart (empty: its own choice).
bool OpenMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart = {}, const std::string& saveDialogStart = {},
             const std::function<void()>& saved = {});

// Open without the dialog, for a map named by the desktop (a file dropped on the window): asks
// when there are unsaved changes, then loads the map at path. True when it was loaded.
bool OpenMapFile(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                 const std::string& path, const std::string& saveDialogStart = {},
                 const std::function<void()>& saved = {});

// Loads the map at path as the open map: no unsaved changes, its history starting afresh. On
// failure it shows the load error, changes nothing and returns false.
bool LoadAsOpenMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   const std::string& path);

// Writes the map to the current file, or runs Save As when there is none. When the file was
// changed on disk by something else since this editor last read or wrote it, asks first. False
// when the user cancelled or said No, or the write failed (the failure is shown; the map keeps
// its unsaved changes).
bool SaveMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart = {});

// Asks for a file name (".zmp" is appended when the name holds no ".zmp" in that letter case),
// writes the map there and makes it the current file, named after the path as Open names it.
// False when cancelled or failed; a failure changes nothing of the document. The dialog starts at
// dialogStart (a folder, or a file whose name it offers).
bool SaveMapAs(Document& document, Dialogs& dialogs, OptionsMemory& memory,
               const std::string& dialogStart = {});

// Exit and the close box: true when the editor may end. With unsaved changes it asks the
// desktop's Save / Discard / Cancel: Save writes the map as Save does (a map without a file asks
// for a path; a file changed on disk is asked about) and lets the editor end only when the write
// succeeded; Discard ends it; Cancel, or the question closed, keeps it. The dialog starts at
// dialogStart.
bool MayExit(Document& document, Dialogs& dialogs, OptionsMemory& memory,
             const std::string& dialogStart = {});

}  // namespace zmap
