/*
 * Reads and writes whole files, handing failures back as a Result that carries the error text. A
 * read gathers the content in a local string and passes it on only at the end. A write goes to a
 * temporary file beside the target, which takes the target's name only once its bytes are flushed
 * and its descriptor closed.
 */
#include "storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zmap {

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

}  // namespace

Result ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    // The error_code overload does not throw; a missing path gives false here and is reported by
    // the open below.
    if (std::filesystem::is_directory(path, ec)) {
        return {ErrnoText(EISDIR)};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {ErrnoText(errno != 0 ? errno : ENOENT)};
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {"the file could not be read"};
    }
    // Assigned last, so the failure returns above leave the caller's string as it was.
    bytes = std::move(content);
    return {};
}

Result WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return {"no file name was given"};
    }
    // mkstemp in the target's own folder, so that the final rename never crosses file systems.
    std::vector<char> temp(path.begin(), path.end());
    const std::string suffix = ".tmp-XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    // mkstemp needs a writable, NUL-terminated buffer, since it puts the chosen name in place of
    // the six X's.
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return {ErrnoText(errno)};
    }
    const std::string tempPath(temp.data());
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return Result{ErrnoText(error)};
    };
    // mkstemp creates the file 0600. A replaced file keeps its own mode; a new one gets the
    // usual mode of an ordinary document.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        // The mask can only be read by setting it, hence the immediate restore. With a mask of 022
        // a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked: if it takes 4 of 10, data moves on by 4 and left
    // becomes 6. Empty input skips the loop and produces an empty file.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        return fail(errno);
    }
    // From here on fail() no longer fits: close must not be called twice on one descriptor, so
    // these paths only unlink.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return {ErrnoText(error)};
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return {ErrnoText(error)};
    }
    return {};
}

}  // namespace zmap
