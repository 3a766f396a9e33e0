#include "commands/Recovery.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "commands/DiskChanges.h"
#include "commands/FileCommands.h"
#include "commands/MapOptionsMemory.h"
#include "commands/RecentFiles.h"
#include "storage/Files.h"

namespace zmap {

namespace fs = std::filesystem;

namespace {

// Far more names than editors that run at once.
constexpr int kMaxCopyNames = 1000;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);  // already gone is as good
}

// The same file however the path was written; a path that cannot be resolved compares as
// written, made absolute.
std::string Resolved(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return path;
    }
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

std::string WithoutSurroundingQuotes(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

// The message box wraps a long line wherever its width ends, which parted "No" from the rest of
// its sentence; each sentence gets a line of its own, so the answer's meaning stays whole.
std::string OfferText(const RecoveryCopy& copy, Platform& platform) {
    std::string text = "Recover The Unsaved Changes To " + copy.name + " From " +
                       platform.TimeText(copy.madeAtMs) + "?\nNo Discards Them!";
    if (copy.path) {
        text += "\n" + *copy.path;
    }
    return text;
}

bool AskToRecover(const LeftCopy& offer, Platform& platform) {
    return platform.ShowMessage(OfferText(offer.copy, platform), kRecoverTitle,
                                MessageButtons::YesNoDefaultYes) == MessageAnswer::Yes;
}

// The map becomes the copy's: its grid, path, name and the options remembered for its file,
// with a history of its own and changes that no file has.
void ShowCopy(Document& document, OptionsMemory& memory, const LeftCopy& offer,
              RecoveryKeeper& keeper) {
    ArrivingMap map{offer.copy.grid, offer.copy.path, std::nullopt,
                    offer.copy.name, MapOptions{},    Arrival::Unsaved};
    if (offer.copy.path) {
        // A copy made by an older editor has no stamp: the file as it is now stands in for it.
        map.stamp = offer.copy.file ? offer.copy.file : StampOf(*offer.copy.path);
        map.options = memory.Recall(CanonicalMapPath(*offer.copy.path)).value_or(MapOptions{});
    }
    document.Arrive(map);
    keeper.TakeOver(offer.path);
}

void Forget(const LeftCopy& copy, Platform& platform) {
    RemoveFile(copy.path);
    platform.UnlockRecoveryCopy(copy.path);
}

// Renames a copy that cannot be used out of the way of the next search and says so.
void SetAside(const std::string& path, const std::string& why, Platform& platform) {
    const std::string aside = path + "." + std::to_string(platform.NowMs()) + ".damaged";
    std::error_code error;
    fs::rename(path, aside, error);
    platform.ShowMessage("A Recovery Copy Could Not Be Read And Was Set Aside.\n" +
                             (error ? path : aside) + "\n" + why,
                         kLoadErrorTitle, MessageButtons::Ok);
    platform.UnlockRecoveryCopy(path);
}

std::optional<LeftCopy> ReadLeftCopy(const fs::path& file, Platform& platform) {
    const std::string path = file.string();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error || !fs::is_regular_file(status) || !platform.LockRecoveryCopy(path)) {
        return std::nullopt;  // not a copy, or one that a running editor keeps
    }
    std::string bytes;
    Result read = ReadWholeFile(path, bytes, kMaxRecoveryCopyBytes);
    LeftCopy found{path, {}};
    if (read.Ok()) {
        read = ParseRecoveryCopy(bytes, found.copy);
    }
    if (!read.Ok()) {
        SetAside(path, read.error, platform);
        return std::nullopt;
    }
    return found;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(Document& document, Platform& platform, RecoveryTiming timing)
    : document_(document), platform_(platform), timing_(timing) {
    ChooseCopyName();  // failing that, tried again when a copy is due
    writtenRevision_ = document_.Revision();
    subscription_ = document_.Subscribe([this](unsigned changes) { Changed(changes); });
}

std::string RecoveryKeeper::ChooseCopyName() {
    const std::string folder = platform_.RecoveryFolder();
    if (folder.empty()) {
        return "no private recovery folder could be made";
    }
    // A name that no file has and no running editor holds; a left copy keeps its own.
    for (int n = 1; n <= kMaxCopyNames && copyPath_.empty(); ++n) {
        const std::string path = folder + "/copy-" + std::to_string(n) + kRecoveryCopyEnding;
        if (!Exists(path) && platform_.LockRecoveryCopy(path)) {
            copyPath_ = path;
        }
    }
    // Taking a lock fails only where its file cannot be made.
    return copyPath_.empty() ? "the recovery folder " + folder + " cannot be written" : "";
}

void RecoveryKeeper::SetUnprotectedNotice(std::function<void(const std::string&)> notice) {
    unprotectedNotice_ = std::move(notice);
}

void RecoveryKeeper::Failed(const std::string& why) {
    lastError_ = why;
    if (!unprotectedSaid_) {
        unprotectedSaid_ = true;
        if (unprotectedNotice_) {
            unprotectedNotice_(std::string(kUnprotectedText) + why);
        }
    }
}

RecoveryKeeper::~RecoveryKeeper() {
    // The copy stays: an editor that ends without its normal exit is what it is kept for.
    document_.Unsubscribe(subscription_);
    if (!copyPath_.empty()) {
        platform_.UnlockRecoveryCopy(copyPath_);
    }
}

void RecoveryKeeper::Changed(unsigned changes) {
    if (!document_.IsDirty()) {
        if ((changes & kDirtyChanged) != 0) {
            Remove();
        }
        return;
    }
    const std::int64_t now = platform_.NowMs();
    if (!pending_) {
        pending_ = true;
        firstPendingMs_ = now;
    }
    lastChangeMs_ = now;
}

void RecoveryKeeper::Poll() {
    if (!pending_) {
        return;
    }
    const std::int64_t now = platform_.NowMs();
    // A clock set back counts as due rather than as a long wait.
    const bool quiet = now - lastChangeMs_ >= timing_.quietMs || now < lastChangeMs_;
    const bool overdue = now - firstPendingMs_ >= timing_.longestMs || now < firstPendingMs_;
    if (quiet || overdue) {
        Write();
    }
}

void RecoveryKeeper::WriteNow() {
    if (pending_) {
        Write();
    }
}

void RecoveryKeeper::Write() {
    pending_ = false;  // a failed write is tried again at the next change
    if (!document_.IsDirty() || document_.Revision() == writtenRevision_) {
        return;
    }
    if (copyPath_.empty()) {
        if (const std::string why = ChooseCopyName(); !why.empty()) {
            Failed(why);
            return;
        }
    }
    RecoveryCopy copy;
    copy.madeAtMs = platform_.NowMs();
    if (document_.HasFilePath()) {
        // Absolute, so Save writes to the same file whatever folder the next editor starts in.
        std::error_code error;
        const fs::path absolute = fs::absolute(document_.FilePath(), error);
        copy.path = error ? document_.FilePath() : absolute.string();
        copy.file = document_.FileOnDisk();
    }
    copy.name = document_.Name();
    copy.grid = document_.Grid();
    const Result written = WritePrivateFileAtomically(copyPath_, RecoveryCopyBytes(copy));
    if (!written.Ok()) {
        Failed(written.error);
        return;
    }
    lastError_.clear();
    unprotectedSaid_ = false;  // the next failure is news again
    writtenRevision_ = document_.Revision();
    ReleaseTakenOver();
}

void RecoveryKeeper::Discard() {
    Remove();
}

void RecoveryKeeper::Remove() {
    pending_ = false;
    writtenRevision_ = document_.Revision();
    if (!copyPath_.empty()) {
        RemoveFile(copyPath_);
    }
    ReleaseTakenOver();
}

void RecoveryKeeper::TakeOver(const std::string& leftCopyPath) {
    takenOver_.push_back(leftCopyPath);
    if (!document_.IsDirty()) {
        ReleaseTakenOver();
    }
}

void RecoveryKeeper::ReleaseTakenOver() {
    for (const std::string& path : takenOver_) {
        RemoveFile(path);
        platform_.UnlockRecoveryCopy(path);
    }
    takenOver_.clear();
}

std::vector<LeftCopy> CollectLeftCopies(Platform& platform) {
    std::vector<LeftCopy> found;
    const std::string folder = platform.RecoveryFolder();
    if (folder.empty()) {
        return found;
    }
    RemoveStaleTemporaryFiles(folder);  // of copies whose editor was killed while writing them
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == kRecoveryCopyEnding) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (std::optional<LeftCopy> copy = ReadLeftCopy(file, platform)) {
            found.push_back(std::move(*copy));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return a.copy.madeAtMs < b.copy.madeAtMs;
    });
    return found;
}

void StartUpRecovering(Document& document, ToolState& tools, ViewState& view, Platform& platform,
                       OptionsMemory& memory, const std::optional<std::string>& commandLinePath,
                       std::vector<LeftCopy>& leftCopies, RecoveryKeeper& keeper) {
    std::optional<LeftCopy> own;
    if (commandLinePath && !commandLinePath->empty()) {
        const std::string wanted = Resolved(WithoutSurroundingQuotes(*commandLinePath));
        const auto match = std::find_if(
            leftCopies.begin(), leftCopies.end(),
            [&](const LeftCopy& c) { return c.copy.path && Resolved(*c.copy.path) == wanted; });
        if (match != leftCopies.end()) {
            own = std::move(*match);
            leftCopies.erase(match);
        }
    }
    if (own && AskToRecover(*own, platform)) {
        StartUp(document, tools, view, platform, memory, std::nullopt);
        ShowCopy(document, memory, *own, keeper);
        keeper.WriteNow();
        return;
    }
    if (own) {
        Forget(*own, platform);
    }
    StartUp(document, tools, view, platform, memory, commandLinePath);
}

void OfferLeftCopies(Document& document, Platform& platform, OptionsMemory& memory,
                     FileHistory& history, std::vector<LeftCopy>& leftCopies,
                     RecoveryKeeper& keeper) {
    std::vector<LeftCopy> offers = std::move(leftCopies);
    leftCopies.clear();
    for (const LeftCopy& offer : offers) {
        if (!AskToRecover(offer, platform)) {
            Forget(offer, platform);
        } else if (!MayReplaceMap(document, platform, memory, Replacement::AnotherMap,
                                  SaveDialogStart(document, history),
                                  [&] { history.Remember(document.FilePath()); })) {
            platform.UnlockRecoveryCopy(offer.path);  // kept for the next start
        } else {
            ShowCopy(document, memory, offer, keeper);
            keeper.WriteNow();
        }
    }
}

}  // namespace zmap
