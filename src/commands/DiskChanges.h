#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/OptionsMemory.h"
#include "model/Document.h"
#include "model/FileStamp.h"
#include "platform/Dialogs.h"

namespace zmap {

inline constexpr const char* kReloadTitle = "Reload Map?";
inline constexpr const char* kOverwriteTitle = "Save Map?";

// The stamp of the regular file at path as it is now; none when there is no such file (gone,
// a folder, a device) or it cannot be read.
std::optional<FileStamp> StampOf(const std::string& path);

// The document's file was just read by this editor, or written with bytes: its stamp is what
// later changes are told from. A write records the sum and size of the bytes written, so a
// write by something else in between still counts as a change.
void RecordFileRead(Document& document, const std::optional<FileStamp>& stamp);
void RecordFileWritten(Document& document, std::string_view bytes);

// Before Save writes the map's file: true unless the file on disk differs from the stamp the
// document keeps (something else wrote it since this editor last read or wrote it) and the user
// does not want to overwrite it. However the map got to where it is (undone back to clean, a
// reload declined, recovered from a copy), the question comes. A file that disappeared is
// written again without a question.
bool MayOverwriteFile(const Document& document, Dialogs& dialogs);

// What to do when the map's file changes on disk: a clean map offers to load it again; a Dirty
// map waits (its Save asks before overwriting), and is offered the reload once it is clean
// again. A file that disappears is no error; Save writes it again.
class DiskChanges {
  public:
    DiskChanges(Document& document, Dialogs& dialogs, OptionsMemory& memory);
    DiskChanges(const DiskChanges&) = delete;
    DiskChanges& operator=(const DiskChanges&) = delete;

    // Something reported a change of the file (or of its folder), or the map became clean.
    // Asks at most once for each state of the file.
    void FileChanged();

  private:
    Document& document_;
    Dialogs& dialogs_;
    OptionsMemory& memory_;
    // The state of the file last asked about, against the stamp the document held then.
    struct Offer {
        FileStamp now;
        std::optional<FileStamp> known;
        bool operator==(const Offer&) const = default;
    };
    std::optional<Offer> offered_;
    bool asking_ = false;
};

}  // namespace zmap
