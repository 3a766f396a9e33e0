#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/OptionsMemory.h"
#include "commands/RecentFiles.h"
#include "editing/ToolState.h"
#include "formats/RecoveryCopy.h"
#include "model/Document.h"
#include "platform/Platform.h"
#include "view/ViewState.h"

namespace zmap {

inline constexpr const char* kRecoverTitle = "Recover Map?";
// The copies in the recovery folder end so; a copy set aside gets another ending.
inline constexpr const char* kRecoveryCopyEnding = ".zmaprecovery";
// The start of the status line's report that a copy could not be written; the reason follows.
inline constexpr const char* kUnprotectedText = "Unsaved changes are not protected: ";

// When the copy is written: this long after the last change, and never later than this long
// after the first change that is not in the copy yet, however long the editing goes on.
struct RecoveryTiming {
    std::int64_t quietMs = 3000;
    std::int64_t longestMs = 30000;
};

// Keeps this editor's recovery copy in the platform's recovery folder, under a name of its own
// that it holds the lock of. While the map is Dirty the copy follows the document (written
// atomically, only when the revision has moved on since the last copy); whenever the map is
// clean (saved, loaded, emptied by New, undone back to its saved grid) there is no copy. The
// window calls Poll from a timer; the keeper learns of changes from the document's notices.
class RecoveryKeeper {
  public:
    RecoveryKeeper(Document& document, Platform& platform, RecoveryTiming timing = {});
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // Writes the copy when it is due.
    void Poll();
    // Writes the copy now if the map is Dirty and changed since the last copy.
    void WriteNow();
    // The changes were discarded: removes the copy (and any taken over).
    void Discard();
    // A copy left by an ended editor whose map this editor now holds: it is removed (and its
    // lock released) once this editor's own copy holds the map, or the map is clean.
    void TakeOver(const std::string& leftCopyPath);

    // A change is waiting to be written: Poll has work to do.
    bool Pending() const { return pending_; }
    // Empty when there is no recovery folder, or no name could be locked.
    const std::string& CopyPath() const { return copyPath_; }
    // Why the last write failed; empty after one that worked.
    const std::string& LastError() const { return lastError_; }
    // Hears kUnprotectedText and the reason when a copy could not be written (no folder, no
    // name could be locked, the write failed): once, and again only after a copy was written
    // and a later one failed. Every failed copy is tried again at the next change.
    void SetUnprotectedNotice(std::function<void(const std::string&)> notice);

  private:
    // Takes a name for this editor's copy; why not, when none could be had.
    std::string ChooseCopyName();
    void Failed(const std::string& why);
    void Changed(unsigned changes);
    void Write();
    void Remove();
    void ReleaseTakenOver();

    Document& document_;
    Platform& platform_;
    RecoveryTiming timing_;
    std::string copyPath_;
    int subscription_ = 0;
    std::uint64_t writtenRevision_ = 0;
    bool pending_ = false;  // a change not yet in the copy
    std::int64_t firstPendingMs_ = 0;
    std::int64_t lastChangeMs_ = 0;
    std::string lastError_;
    bool unprotectedSaid_ = false;  // since the last copy that was written
    std::function<void(const std::string&)> unprotectedNotice_;
    std::vector<std::string> takenOver_;
};

// A copy left in the recovery folder by an editor that no longer runs, locked by this one
// until it is settled.
struct LeftCopy {
    std::string path;
    RecoveryCopy copy;
};

// The copies in the recovery folder that no running editor keeps, oldest first. Temporary files
// of copies whose writer was killed midway are removed first. A copy that
// cannot be read, or is damaged, is reported once and set aside under another name; it is never
// loaded.
std::vector<LeftCopy> CollectLeftCopies(Platform& platform);

// StartUp, with the copies left behind: when one of them belongs to the command-line map, the
// question comes before that map is shown. Yes shows the copy's grid under its path and name,
// Dirty, with the options remembered for its file; No removes the copy and the map loads as
// usual. That copy leaves leftCopies either way.
void StartUpRecovering(Document& document, ToolState& tools, ViewState& view, Platform& platform,
                       OptionsMemory& memory, const std::optional<std::string>& commandLinePath,
                       std::vector<LeftCopy>& leftCopies, RecoveryKeeper& keeper);

// Offers each copy of leftCopies in turn. Yes replaces the map with the copy, after Open's Save /
// Discard / Cancel when the map has unsaved changes (MayReplaceMap: a map saved there is
// remembered in history, as Save remembers it; Cancel keeps the copy for another time); No
// removes the copy. Empties leftCopies.
void OfferLeftCopies(Document& document, Platform& platform, OptionsMemory& memory,
                     FileHistory& history, std::vector<LeftCopy>& leftCopies,
                     RecoveryKeeper& keeper);

}  // namespace zmap
