// Whole-file reads with POSIX calls: unlike the stream library, they report a read error as a
// value (an I/O error, /proc/self/mem) instead of throwing, and let the reader stop at a bound.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "storage/Files.h"

namespace zmap {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = kKiB * kKiB;

std::string SizeText(std::size_t bytes) {
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string TooLarge(std::size_t maxBytes) {
    return "the file is larger than " + SizeText(maxBytes);
}

// Closes the descriptor however the read ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Number() const { return fd_; }

  private:
    int fd_;
};

// Only a regular file is read: a pipe whose writer stays open, a terminal or a device would
// block the read or never end, and a map, an old program or a recovery copy is never one.
Result CheckRegularFile(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return Result::Failure(std::strerror(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        return Result::Failure(kNotARegularFile);
    }
    return Result::Success();
}

}  // namespace

Result ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    // What the name leads to is looked at before it is opened, so that a device is not even
    // opened (opening some has effects of its own, such as making a new terminal).
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return Result::Failure(std::strerror(errno));
    }
    if (Result regular = CheckRegularFile(named); !regular.Ok()) {
        return regular;
    }
    // The name may have been given to something else since: the open cannot block (O_NONBLOCK:
    // a pipe without a writer, a device waiting for a line), and the descriptor it gives is
    // what is checked again and read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Number() < 0) {
        return Result::Failure(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.Number(), &info) != 0) {
        return Result::Failure(std::strerror(errno));
    }
    if (Result regular = CheckRegularFile(info); !regular.Ok()) {
        return regular;
    }
    const int flags = ::fcntl(file.Number(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Number(), F_SETFL, flags & ~O_NONBLOCK) < 0) {
        return Result::Failure(std::strerror(errno));
    }
    // A file known to be too long is refused unread; one that grows while it is read (or that
    // reports no size, as the system's own files do) still stops at the bound below.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Result::Failure(TooLarge(maxBytes));
    }

    // One byte past the bound tells a file of exactly maxBytes from a longer one.
    const std::size_t wanted = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string content;
    if (info.st_size > 0) {
        content.reserve(std::min(static_cast<std::size_t>(info.st_size), wanted));
    }
    std::array<char, 64 * 1024> chunk{};
    while (content.size() < wanted) {
        const std::size_t ask = std::min(chunk.size(), wanted - content.size());
        const ssize_t got = ::read(file.Number(), chunk.data(), ask);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Result::Failure(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (content.size() > maxBytes) {
        return Result::Failure(TooLarge(maxBytes));
    }
    bytes = std::move(content);
    return Result::Success();
}

}  // namespace zmap
