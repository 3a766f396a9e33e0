#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zmap {

// SaveDiscardCancel is the desktop's own question before unsaved changes are lost: its
// standard buttons, Save the default, Escape and the close box Cancel.
enum class MessageButtons { Ok, YesNo, YesNoDefaultYes, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "description|pattern", as the behaviour writes it
    std::string initialName;
    bool confirmOverwrite = false;  // save dialogs: ask before replacing an existing file
};

// What is modal or belongs to the operating system. The Qt adapter implements it for the
// program; tests use a scripted fake, so no handler ever blocks on a real dialog.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons) = 0;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt,
                                               const std::string& title) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual std::string OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string SaveFileDialog(const FileDialogRequest& request) = 0;
    // The Shift key's state at the moment of the call.
    virtual bool IsShiftDown() = 0;
    // Starts a plain-text viewer on the file without waiting for it; false if it could not start.
    virtual bool OpenTextViewer(const std::string& path) = 0;
    virtual std::string ProgramFolder() = 0;
    // Deletes a file; any failure, a missing file included, is ignored.
    virtual void DeleteFile(const std::string& path) = 0;
    // Whether a new file can be created in the folder now.
    virtual bool IsFolderWritable(const std::string& folder) = 0;
    // The user's own folder for the program's scratch files, below the user's cache folder; it
    // may not exist yet.
    virtual std::string PrivateFolder() = 0;
    // Creates the folder, open to its user alone, unless it exists; false when there is no
    // such folder afterwards.
    virtual bool MakePrivateFolder(const std::string& folder) = 0;

    // The private folder (mode 0700) of the recovery copies, made when missing; an empty text
    // when it cannot be made, and then no copy is kept.
    virtual std::string RecoveryFolder() = 0;
    // Takes the lock that marks the recovery copy at copyPath as kept by this editor, until it
    // is released or the program ends; false while another running editor holds it. A lock
    // left behind by an editor that has ended is taken over.
    virtual bool LockRecoveryCopy(const std::string& copyPath) = 0;
    virtual void UnlockRecoveryCopy(const std::string& copyPath) = 0;
    // The time now, in milliseconds since 1970 (UTC); such a time as the user reads it.
    virtual std::int64_t NowMs() = 0;
    virtual std::string TimeText(std::int64_t ms) = 0;
};

}  // namespace zmap
