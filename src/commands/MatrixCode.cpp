/*
 * Writes the map's text to a scratch file, opens it in a viewer and later removes it if it is
 * unchanged. Build records the path and stamp of what it wrote, and RemoveWritten relies on that
 * record alone.
 */
#include "commands/MatrixCode.h"

#include "commands/DiskChanges.h"
#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "storage/Files.h"

namespace zmap {

namespace {

constexpr const char* kScratchFileName = "Temp.txt";

void ShowWriteError(Dialogs& dialogs, const std::string& path, const std::string& why) {
    dialogs.ShowMessage("Error Saving File Requested.\n" + path + "\n" + why, kSaveErrorTitle,
                        MessageButtons::Ok);
}

}  // namespace

std::string ScratchFilePath(Folders& folders) {
    const std::string folder = folders.PrivateFolder();
    // Without this test an unknown folder would give "/Temp.txt", a path at the file system's
    // root.
    return folder.empty() ? std::string() : folder + "/" + kScratchFileName;
}

void MatrixCodeScratch::Build(const Document& document, Platform& platform) {
    const std::string path = ScratchFilePath(platform);
    if (path.empty()) {
        ShowWriteError(platform, kScratchFileName, "No folder to write it in");
        return;
    }
    if (!platform.MakePrivateFolder(platform.PrivateFolder())) {
        ShowWriteError(platform, path, "Cannot create the folder");
        return;
    }
    const std::string text = MapTextOf(document.Grid());
    const Result written = WriteFileAtomically(path, text);
    if (!written.Ok()) {
        ShowWriteError(platform, path, written.error);
        return;
    }
    // The file's own stamp, unless something changed it between the write and this look.
    const std::optional<FileStamp> stamp = StampOf(path);
    // Size and checksum must both match the text just written. Otherwise the record stays as it
    // was, and another program's content is not taken for this run's.
    if (stamp && stamp->size == text.size() && stamp->checksum == ContentChecksum(text)) {
        written_ = Written{path, *stamp};
    }
    if (!platform.OpenTextViewer(path)) {
        platform.ShowMessage("Unable To Start A Text Viewer For The Matrix Code.\n" + path,
                             "Error:", MessageButtons::Ok);
    }
}

void MatrixCodeScratch::RemoveWritten(Folders& folders) {
    // A missing stamp compares unequal to the recorded one, so nothing is deleted then.
    if (written_ && StampOf(written_->path) == written_->stamp) {
        folders.DeleteFile(written_->path);
    }
    written_.reset();
}

}  // namespace zmap
