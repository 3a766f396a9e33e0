/*
 * Keeps the recent list and last folder, and supplies the dialog starts, menu captions and drop
 * test built around them. Paths enter the list through one normalising step, and removal
 * normalises its argument too, so two spellings of a path meet as equal strings. Opening a recent
 * map runs in a fixed order: permission to replace, load, then the list update.
 */
#include "commands/RecentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "commands/FileCommands.h"

namespace zmap {

namespace {

namespace fs = std::filesystem;

// The form the list keeps: absolute, without "." and ".." steps. Links are left alone, as the
// user named the file through them.
std::string ListedForm(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    // Works on the text alone: "/maps/./a/../b.zmp" becomes "/maps/b.zmp" whether or not it
    // exists. If no absolute path can be had, the text is kept as given.
    return error ? path : absolute.lexically_normal().string();
}

std::string FolderOf(const std::string& path) {
    return fs::path(ListedForm(path)).parent_path().string();
}

bool IsGone(const std::string& path) {
    std::error_code error;
    // Only a definite "not found" counts; a refused access gives another type. Links are followed,
    // so one whose target is missing counts as gone.
    return fs::status(path, error).type() == fs::file_type::not_found;
}

}  // namespace

FileHistory::FileHistory(const std::vector<std::string>& recent, std::string lastFolder)
    : lastFolder_(std::move(lastFolder)) {
    for (const std::string& entry : recent) {
        if (recent_.size() == kRecentFileLimit) {
            break;
        }
        if (entry.empty() || !fs::path(entry).is_absolute()) {
            continue;
        }
        // Normalised before the comparison, so "/a/./b.zmp" after "/a/b.zmp" is dropped as a
        // repeat and the earlier place stands.
        const std::string listed = ListedForm(entry);
        if (std::find(recent_.begin(), recent_.end(), listed) == recent_.end()) {
            recent_.push_back(listed);
        }
    }
}

void FileHistory::Remember(const std::string& path) {
    if (path.empty()) {
        return;
    }
    Forget(path);
    recent_.insert(recent_.begin(), ListedForm(path));
    if (recent_.size() > kRecentFileLimit) {
        recent_.resize(kRecentFileLimit);
    }
    lastFolder_ = FolderOf(path);
}

void FileHistory::Forget(const std::string& path) {
    std::erase(recent_, ListedForm(path));
}

std::string OpenDialogStart(const Document& document, const FileHistory& history) {
    return document.HasFilePath() ? FolderOf(document.FilePath()) : history.LastFolder();
}

std::string SaveDialogStart(const Document& document, const FileHistory& history) {
    return document.HasFilePath() ? ListedForm(document.FilePath()) : history.LastFolder();
}

std::string RecentItemCaption(std::size_t index, const std::string& path) {
    // Index 0 with "/a&b.zmp" gives "&1 /a&&b.zmp".
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path) {
        caption += c;
        if (c == '&') {
            caption += '&';
        }
    }
    return caption;
}

bool OpenRecentMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                   FileHistory& history, const std::string& path) {
    // A map saved on the way is remembered as Save remembers it.
    if (!MayReplaceMap(document, dialogs, memory, Replacement::AnotherMap,
                       SaveDialogStart(document, history),
                       [&] { history.Remember(document.FilePath()); })) {
        return false;
    }
    if (!LoadAsOpenMap(document, dialogs, memory, path)) {
        // A map that fails to load but still exists, such as a damaged one, stays listed.
        if (IsGone(path)) {
            history.Forget(path);
        }
        return false;
    }
    history.Remember(path);
    return true;
}

bool IsMapFile(const std::string& path) {
    static constexpr std::string_view kExtension = ".zmp";
    // A bare ".zmp" is refused as well, and the subtraction below cannot wrap.
    if (path.size() <= kExtension.size()) {
        return false;
    }
    const std::string_view tail = std::string_view(path).substr(path.size() - kExtension.size());
    const bool named = std::equal(tail.begin(), tail.end(), kExtension.begin(), [](char a, char b) {
        // The cast matters: tolower is undefined for negative char values, which bytes beyond
        // ASCII can be.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    std::error_code error;
    return named && !fs::is_directory(path, error);
}

}  // namespace zmap
