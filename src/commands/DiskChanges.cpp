#include "commands/DiskChanges.h"

#include <system_error>

#include "commands/FileCommands.h"

namespace zmap {

namespace fs = std::filesystem;

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return stamp;
    }
    stamp.modified = fs::last_write_time(path, error);
    stamp.size = fs::file_size(path, error);
    stamp.exists = !error;
    return stamp;
}

DiskChanges::DiskChanges(Document& document, Platform& platform)
    : document_(document), platform_(platform) {
    Refresh();
    // Loading, Open, New, Save As and a recovered copy all leave a notice: while the map is
    // clean, or when it belongs to another file, the file is as this editor knows it.
    subscription_ = document_.Subscribe([this](unsigned changes) {
        if (!document_.IsDirty() || (changes & kFileChanged) != 0) {
            Refresh();
        }
    });
}

DiskChanges::~DiskChanges() {
    document_.Unsubscribe(subscription_);
}

void DiskChanges::Refresh() {
    known_ = document_.HasFilePath() ? StampOf(document_.FilePath()) : FileStamp{};
    offered_.reset();
}

void DiskChanges::FileChanged() {
    if (!document_.HasFilePath() || asking_) {
        return;
    }
    const std::string path = document_.FilePath();
    const FileStamp now = StampOf(path);
    // Gone (for now) is no error; the Dirty map waits for Save to ask; each new state of the
    // file is asked about once.
    if (!now.exists || now == known_ || document_.IsDirty() || offered_ == now) {
        return;
    }
    offered_ = now;
    asking_ = true;
    const bool reload =
        platform_.ShowMessage("The Map File Has Changed On Disk. Load It Again?\n" + path,
                              kReloadTitle, MessageButtons::YesNo) == MessageAnswer::Yes;
    asking_ = false;
    // The map may have changed while the question was open.
    if (reload && !document_.IsDirty() && document_.FilePath() == path) {
        document_.EndStep();
        if (LoadMap(document_, platform_, path)) {
            document_.MarkClean();
            document_.ResetHistory();
            Refresh();
        }
    }
}

bool DiskChanges::MayOverwrite() {
    if (!document_.HasFilePath()) {
        return true;
    }
    const FileStamp now = StampOf(document_.FilePath());
    if (!now.exists || now == known_) {
        return true;
    }
    return platform_.ShowMessage(
               "The Map File Has Changed On Disk Since It Was Loaded Or Saved. Overwrite It?\n" +
                   document_.FilePath(),
               kOverwriteTitle, MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace zmap
