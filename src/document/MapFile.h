#pragma once

#include <string>
#include <string_view>

#include "document/Editor.h"
#include "document/Files.h"
#include "document/Map.h"
#include "ui/Platform.h"

namespace zmap {

// Title and first line of the message shown when a map cannot be loaded.
inline constexpr const char* kLoadErrorTitle = "Error Loading File:";
inline constexpr const char* kLoadErrorText =
    "Error Loading File Requested. Possible Bad Data Or Wrong File Type.";

// Writes the map-file form of mapText (quote, text, quote, CR LF) as the whole content of path,
// atomically: a failed write leaves any previous file intact.
FileResult WriteTextFile(const std::string& path, std::string_view mapText);

// The whole content of the file, one character per byte, quotes and line breaks included.
FileResult ReadTextFile(const std::string& path, std::string& text);

// Reads and parses the map file at path into grid; on failure grid is untouched and the error
// says why (unreadable file or bad map text). Shows nothing.
FileResult LoadMapFile(const std::string& path, Map& grid);

// Loads the map file at path into the editor's grid and makes it the current document:
// FilePath, HasFilePath and MapName follow the path; Dirty is its callers' business. On failure
// it shows the load error with the path and the reason, changes nothing and returns false.
bool LoadMap(Editor& editor, Platform& platform, const std::string& path);

}  // namespace zmap
