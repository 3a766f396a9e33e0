#pragma once

#include "commands/RecentFiles.h"

namespace zmap {

// The recent maps and the folder last used, kept between runs in the application's settings
// (QSettings, keys under "files/"). A settings file that is missing, damaged or holds values of
// another type reads as an empty history; each call reads or writes the file afresh, so editors
// running side by side add to one list.
FileHistory LoadFileHistory();
void StoreFileHistory(const FileHistory& history);

}  // namespace zmap
