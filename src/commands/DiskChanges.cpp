#include "commands/DiskChanges.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "commands/FileCommands.h"
#include "storage/Files.h"

namespace zmap {

namespace fs = std::filesystem;

std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const fs::file_time_type modified = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadWholeFile(path, bytes).Ok()) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.size = bytes.size();
    stamp.modifiedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    stamp.checksum = ContentChecksum(bytes);
    return stamp;
}

namespace {

bool IsGone(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

}  // namespace

void RecordFileRead(Document& document, const std::optional<FileStamp>& stamp) {
    document.SetFileOnDisk(stamp);
}

void RecordFileWritten(Document& document, std::string_view bytes) {
    std::optional<FileStamp> stamp =
        document.HasFilePath() ? StampOf(document.FilePath()) : std::nullopt;
    if (stamp) {
        stamp->size = bytes.size();
        stamp->checksum = ContentChecksum(bytes);
    }
    document.SetFileOnDisk(stamp);
}

bool MayOverwriteFile(const Document& document, Dialogs& dialogs) {
    if (!document.HasFilePath()) {
        return true;
    }
    const std::optional<FileStamp> now = StampOf(document.FilePath());
    if (now == document.FileOnDisk() || (!now && IsGone(document.FilePath()))) {
        return true;  // as last read or written, or gone: nothing of anyone else's is lost
    }
    // Changed, or something stands there that no stamp can be taken of (too large for the
    // readers, no regular file): either way not what this editor last saw.
    return dialogs.ShowMessage(
               "The Map File Has Changed On Disk Since It Was Loaded Or Saved. Overwrite It?\n" +
                   document.FilePath(),
               kOverwriteTitle, MessageButtons::YesNo) == MessageAnswer::Yes;
}

DiskChanges::DiskChanges(Document& document, Dialogs& dialogs, OptionsMemory& memory)
    : document_(document), dialogs_(dialogs), memory_(memory) {}

void DiskChanges::FileChanged() {
    if (!document_.HasFilePath() || document_.IsDirty() || asking_) {
        return;  // the Dirty map waits for Save to ask, or for the map to be clean again
    }
    const std::string path = document_.FilePath();
    const std::optional<FileStamp> now = StampOf(path);
    // Gone (for now) is no error; each new state of the file is asked about once.
    if (!now || now == document_.FileOnDisk()) {
        return;
    }
    const Offer offer{*now, document_.FileOnDisk()};
    if (offered_ == offer) {
        return;
    }
    offered_ = offer;
    asking_ = true;
    const bool reload =
        dialogs_.ShowMessage("The Map File Has Changed On Disk. Load It Again?\n" + path,
                             kReloadTitle, MessageButtons::YesNo) == MessageAnswer::Yes;
    asking_ = false;
    // The map may have changed while the question was open.
    if (reload && !document_.IsDirty() && document_.FilePath() == path) {
        LoadMap(document_, dialogs_, memory_, path);
    }
}

}  // namespace zmap
