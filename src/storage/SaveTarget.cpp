/*
 * Works out which file a save will replace by walking symbolic links one at a time, then checks
 * that file's type and write permission. The target is filled only on success, with a missing file
 * counted as success.
 */
#include "storage/SaveTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zmap {

namespace {

// The system's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;

// A bare name such as "map.txt" has no parent, so "." stands for the current folder.
std::string FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? "." : folder.string();
}

}  // namespace

Result FindSaveTarget(const std::string& path, SaveTarget& target) {
    std::filesystem::path file = path;
    struct stat info {};
    for (int links = 0;; ++links) {
        if (::lstat(file.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return Result::Failure(std::strerror(errno));
            }
            // Nothing there yet (also the end of a dangling link): the save creates it.
            target = {file.string(), FolderOf(file), std::nullopt};
            return Result::Success();
        }
        if (!S_ISLNK(info.st_mode)) {
            break;
        }
        // Forty links are followed; meeting a forty-first gives ELOOP, which also ends a cycle.
        if (links == kMaxLinks) {
            return Result::Failure(std::strerror(ELOOP));
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error) {
            return Result::Failure(error.message());
        }
        // A link /a/link holding "b/map" leads to /a/b/map.
        file = next.is_absolute() ? next : file.parent_path() / next;
    }

    if (S_ISDIR(info.st_mode)) {
        return Result::Failure(std::strerror(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        return Result::Failure("it is not a regular file");
    }
    // A rename needs write permission on the folder, not on the file, so without this check a
    // read-only file could be replaced.
    if (::access(file.c_str(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            return Result::Failure("the file is read-only");
        }
        return Result::Failure(std::strerror(errno));
    }
    target = {file.string(), FolderOf(file), info.st_mode & 07777};
    return Result::Success();
}

}  // namespace zmap
