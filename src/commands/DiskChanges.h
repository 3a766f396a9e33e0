#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/Document.h"
#include "platform/Platform.h"

namespace zmap {

inline constexpr const char* kReloadTitle = "Reload Map?";
inline constexpr const char* kOverwriteTitle = "Save Map?";

// Enough of a file on disk to tell that something else wrote it.
struct FileStamp {
    bool exists = false;
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

// The map's file as this editor last read or wrote it, and what to do when it changes on disk:
// a clean map offers to load it again; a Dirty map asks at Save before it overwrites the newer
// file. A file that disappears is no error; Save writes it again.
class DiskChanges {
  public:
    DiskChanges(Document& document, Platform& platform);
    ~DiskChanges();
    DiskChanges(const DiskChanges&) = delete;
    DiskChanges& operator=(const DiskChanges&) = delete;

    // The file was just read or written by this editor: its state now is the known one.
    void Refresh();
    // Something reported a change of the file (or of its folder). Asks at most once for each
    // state of the file.
    void FileChanged();
    // Before Save writes the map's file: true unless the file was changed by something else
    // and the user does not want to overwrite it.
    bool MayOverwrite();

  private:
    Document& document_;
    Platform& platform_;
    int subscription_ = 0;
    FileStamp known_;
    std::optional<FileStamp> offered_;  // the state of the file last asked about
    bool asking_ = false;
};

}  // namespace zmap
