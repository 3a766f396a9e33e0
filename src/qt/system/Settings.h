#pragma once

#include <cstdint>
#include <string>

#include "commands/MapOptionsMemory.h"
#include "commands/RecentFiles.h"

namespace zmap {

// A settings file is a few hundred bytes; a larger one is not ours, and reading it would cost
// seconds and memory at every start.
inline constexpr std::int64_t kMaxSettingsBytes = std::int64_t{1} << 20;

// Makes sure no QSettings of this run reads or writes a settings file that is not a regular file
// of at most kMaxSettingsBytes (a pipe would block the start and the exit, a device or a huge
// file never end). When the user's settings file is such a one, every QSettings made afterwards
// keeps its values in a fresh file of a private temporary folder instead, gone at the end of
// the run: the settings read as their defaults and the file is left exactly as it is. Returns
// the status line's report of that, or an empty text when the file is used (or does not exist
// yet). Called before the run's first QSettings, and again before the settings that are read
// and written afresh during the run (a file replaced by a pipe meanwhile is then left alone too).
std::string KeepSettingsFileSafe();

// The recent maps and the folder last used, kept between runs in the application's settings
// (QSettings, keys under "files/"). A settings file that is missing, damaged or holds values of
// another type reads as an empty history; each call reads or writes the file afresh, so editors
// running side by side add to one list.
FileHistory LoadFileHistory();
void StoreFileHistory(const FileHistory& history);

// The options of the maps saved lately (key "maps/options", one line an entry). A value of
// another type reads as no entries; each entry that does not read whole is left out.
MapOptionsMemory LoadMapOptionsMemory();
void StoreMapOptionsMemory(const MapOptionsMemory& memory);

}  // namespace zmap
