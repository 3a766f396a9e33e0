// The atomic save: every step that can fail is taken through Step(), the one place where a test
// can make it fail, and the temporary file removes itself unless the rename consumed it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/Files.h"
#include "storage/SaveTarget.h"
#include "storage/WriteFault.h"

namespace zmap {

namespace {

std::string_view Doing(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemporary:
            return "creating the temporary file";
        case WriteStep::Write:
            return "writing the temporary file";
        case WriteStep::SyncFile:
            return "flushing the temporary file to disk";
        case WriteStep::Close:
            return "closing the temporary file";
        case WriteStep::Rename:
            return "renaming the temporary file over the file";
        case WriteStep::SyncFolder:
            return "flushing the folder to disk";
    }
    return "writing";
}

Result StepFailure(WriteStep step, int error) {
    return Result::Failure(std::string(std::strerror(error)) + " (" + std::string(Doing(step)) +
                           ")");
}

// Runs one step's system call, or fails it with the fault's error when the fault names it.
template <typename Call>
auto Step(WriteStep step, const std::optional<WriteFault>& fault, Call call) {
    if (fault && fault->step == step) {
        errno = fault->error;
        return decltype(call())(-1);
    }
    return call();
}

// The temporary file next to the target: unlinked when the write fails, kept once renamed.
class TemporaryFile {
  public:
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The name does not grow with the target's, so any name the folder accepts can be saved.
    Result Create(const std::string& folder, const std::optional<WriteFault>& fault) {
        std::string pattern = folder + "/.zmap-XXXXXX";
        const int fd = Step(WriteStep::CreateTemporary, fault,
                            [&] { return ::mkostemp(pattern.data(), O_CLOEXEC); });
        if (fd < 0) {
            return StepFailure(WriteStep::CreateTemporary, errno);
        }
        fd_ = fd;
        path_ = pattern;
        return Result::Success();
    }

    Result Write(std::string_view bytes, const std::optional<WriteFault>& fault) const {
        while (!bytes.empty()) {
            const ssize_t written = Step(WriteStep::Write, fault,
                                         [&] { return ::write(fd_, bytes.data(), bytes.size()); });
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return StepFailure(WriteStep::Write, errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return Result::Success();
    }

    Result SyncAndClose(const std::optional<WriteFault>& fault) {
        if (Step(WriteStep::SyncFile, fault, [&] { return ::fsync(fd_); }) != 0) {
            return StepFailure(WriteStep::SyncFile, errno);
        }
        // The descriptor is gone after close, whether or not it reports an error.
        const int closed = ::close(fd_);
        fd_ = -1;
        if (Step(WriteStep::Close, fault, [&] { return closed; }) != 0) {
            return StepFailure(WriteStep::Close, errno);
        }
        return Result::Success();
    }

    Result RenameOver(const std::string& target, const std::optional<WriteFault>& fault) {
        if (Step(WriteStep::Rename, fault,
                 [&] { return ::rename(path_.c_str(), target.c_str()); }) != 0) {
            return StepFailure(WriteStep::Rename, errno);
        }
        path_.clear();
        return Result::Success();
    }

    int Descriptor() const { return fd_; }

  private:
    int fd_ = -1;
    std::string path_;
};

// Flushes the folder's entries, so that the rename survives a power cut.
Result SyncFolder(const std::string& folder, const std::optional<WriteFault>& fault) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return StepFailure(WriteStep::SyncFolder, errno);
    }
    const int synced = Step(WriteStep::SyncFolder, fault, [&] { return ::fsync(fd); });
    const int error = errno;
    ::close(fd);
    if (synced != 0) {
        return StepFailure(WriteStep::SyncFolder, error);
    }
    return Result::Success();
}

enum class Access { Document, OwnerOnly };

// mkostemp creates the file 0600, which a private file keeps. A document that replaces a file
// keeps that file's mode; a new one gets the usual mode of an ordinary document.
void SetMode(int fd, Access access, const std::optional<mode_t>& existingMode) {
    if (access == Access::OwnerOnly) {
        return;
    }
    if (existingMode) {
        ::fchmod(fd, *existingMode);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

Result Write(const std::string& path, std::string_view bytes, Access access,
             const std::optional<WriteFault>& fault) {
    if (path.empty()) {
        return Result::Failure("no file name was given");
    }
    SaveTarget target;
    if (Result found = FindSaveTarget(path, target); !found.ok()) {
        return found;
    }
    TemporaryFile temporary;
    if (Result created = temporary.Create(target.folder, fault); !created.ok()) {
        return created;
    }
    SetMode(temporary.Descriptor(), access, target.existingMode);
    if (Result written = temporary.Write(bytes, fault); !written.ok()) {
        return written;
    }
    if (Result closed = temporary.SyncAndClose(fault); !closed.ok()) {
        return closed;
    }
    if (Result renamed = temporary.RenameOver(target.file, fault); !renamed.ok()) {
        return renamed;
    }
    return SyncFolder(target.folder, fault);
}

}  // namespace

Result WriteFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<WriteFault> fault) {
    return Write(path, bytes, Access::Document, fault);
}

Result WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return Write(path, bytes, Access::Document, std::nullopt);
}

Result WritePrivateFileAtomically(const std::string& path, std::string_view bytes) {
    return Write(path, bytes, Access::OwnerOnly, std::nullopt);
}

}  // namespace zmap
