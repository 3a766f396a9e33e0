#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "commands/OptionsMemory.h"
#include "model/Document.h"
#include "platform/Dialogs.h"

namespace zmap {

// How many maps File > Open Recent lists.
inline constexpr std::size_t kRecentFileLimit = 8;

// The maps opened or saved lately, most recent first, each once and at most kRecentFileLimit of
// them, and the folder of the last one, where the file dialogs start for a map without a file.
// The paths are made absolute, so the list means the same from any working folder.
class FileHistory {
  public:
    FileHistory() = default;
    // From what the settings held, which may be anything: empty, relative and repeated entries
    // are dropped and the rest cut to the limit.
    FileHistory(const std::vector<std::string>& recent, std::string lastFolder);

    const std::vector<std::string>& Recent() const { return recent_; }
    const std::string& LastFolder() const { return lastFolder_; }

    // The map at path was opened or saved: it goes to the front, and its folder is the last used.
    void Remember(const std::string& path);
    void Forget(const std::string& path);
    void ClearRecent() { recent_.clear(); }

  private:
    std::vector<std::string> recent_;
    std::string lastFolder_;
};

// Where the open dialog starts: the folder of the map's file, else the folder last used.
std::string OpenDialogStart(const Document& document, const FileHistory& history);
// Where the save dialog starts: the map's own file, so that its name is offered, else the folder
// last used.
std::string SaveDialogStart(const Document& document, const FileHistory& history);

// The caption of the recent map at index (0 first): its number as the access key, then the path
// with its ampersands doubled so that they show.
std::string RecentItemCaption(std::size_t index, const std::string& path);

// Opens a map of the recent list as Open would: asks first when there are unsaved changes. A map
// that loads moves to the front; one whose file is gone gets the load error and leaves the list.
// True when the map was loaded.
bool OpenRecentMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   FileHistory& history, const std::string& path);

// Whether the path names a map file to open when dropped: a name ending in ".zmp" in any letter
// case that is not a folder.
bool IsMapFile(const std::string& path);

}  // namespace zmap
