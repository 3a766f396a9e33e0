// The atomic save: every step that can fail is taken through Step(), the one place where a test
// can make it fail (or kill the process), and the temporary file removes itself unless the
// rename consumed it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include "storage/Files.h"
#include "storage/SaveTarget.h"
#include "storage/WriteFault.h"

namespace zmap {

namespace {

std::string_view Doing(WriteStep step) {
    switch (step) {
        case WriteStep::CreateUnnamed:
        case WriteStep::CreateTemporary:
            return "creating the temporary file";
        case WriteStep::Write:
            return "writing the temporary file";
        case WriteStep::SyncFile:
            return "flushing the temporary file to disk";
        case WriteStep::Name:
            return "naming the temporary file";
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

// Runs one step's system call, or fails it with the fault's error when the fault names it (a
// fault of CreateTemporary fails the unnamed way of making the file too), or is killed there.
template <typename Call>
auto Step(WriteStep step, const std::optional<WriteFault>& fault, Call call) {
    if (fault && (fault->step == step || (fault->step == WriteStep::CreateTemporary &&
                                          step == WriteStep::CreateUnnamed))) {
        if (fault->killed) {
            ::raise(SIGKILL);
        }
        errno = fault->error;
        return decltype(call())(-1);
    }
    return call();
}

// The temporary files' names: ".zmap-" and six characters, as mkostemp makes them. The name
// does not grow with the target's, so any name the folder accepts can be saved.
constexpr const char* kTemporaryPattern = "/.zmap-XXXXXX";

std::string RandomTemporaryName(const std::string& folder) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string name = folder + kTemporaryPattern;
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
        name[i] = kLetters[letter(random)];
    }
    return name;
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

    // A file of the folder's file system without a name (Linux's O_TMPFILE), open to its user
    // alone; false where the system or the file system cannot make one.
    bool CreateUnnamed(const std::string& folder, const std::optional<WriteFault>& fault) {
#ifdef O_TMPFILE
        const int fd = Step(WriteStep::CreateUnnamed, fault, [&] {
            return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        });
        if (fd >= 0) {
            fd_ = fd;
            return true;
        }
#else
        (void)folder;
        (void)fault;
#endif
        return false;
    }

    // A file with a fresh name in the folder, open to its user alone (mkostemp makes it 0600).
    Result Create(const std::string& folder, const std::optional<WriteFault>& fault) {
        std::string pattern = folder + kTemporaryPattern;
        const int fd = Step(WriteStep::CreateTemporary, fault,
                            [&] { return ::mkostemp(pattern.data(), O_CLOEXEC); });
        if (fd < 0) {
            return StepFailure(WriteStep::CreateTemporary, errno);
        }
        fd_ = fd;
        path_ = pattern;
        return Result::Success();
    }

    // Gives the complete unnamed file a fresh name in the folder, so that it can be renamed over
    // the target; error tells why not.
    Result Name(const std::string& folder, const std::optional<WriteFault>& fault, int& error) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int tries = 0; tries < 100; ++tries) {
            const std::string name = RandomTemporaryName(folder);
            if (Step(WriteStep::Name, fault, [&] {
                    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(),
                                    AT_SYMLINK_FOLLOW);
                }) == 0) {
                path_ = name;
                return Result::Success();
            }
            error = errno;
            if (error != EEXIST) {
                break;
            }
        }
        return StepFailure(WriteStep::Name, error);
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

    Result Sync(const std::optional<WriteFault>& fault) const {
        if (Step(WriteStep::SyncFile, fault, [&] { return ::fsync(fd_); }) != 0) {
            return StepFailure(WriteStep::SyncFile, errno);
        }
        return Result::Success();
    }

    Result Close(const std::optional<WriteFault>& fault) {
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

    int Descriptor() const {
        return fd_;
    }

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

// The temporary file is made 0600, which a private file keeps. A document that replaces a file
// keeps that file's mode; a new one gets the usual mode of an ordinary document. Set once the
// file has taken the target's place, so that what a kill leaves behind at any moment is never
// readable by others.
void SetMode(const std::string& file, Access access, const std::optional<mode_t>& existingMode) {
    if (access == Access::OwnerOnly) {
        return;
    }
    if (existingMode) {
        ::chmod(file.c_str(), *existingMode);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(file.c_str(), 0666 & ~mask);
    }
}

// How the temporary file is made: without a name until it is complete where the system can,
// else with its name from the start.
enum class Making { Unnamed, Named };

// Whether an unnamed file could not be named for want of what naming it needs (no /proc, a file
// system that refuses links), so that the write is made the named way instead.
bool NamingUnsupported(int error) {
    return error == ENOENT || error == EPERM || error == EOPNOTSUPP || error == EXDEV ||
           error == EMLINK || error == ENOSYS;
}

Result Write(const std::string& path, std::string_view bytes, Access access,
             const std::optional<WriteFault>& fault, Making making = Making::Unnamed) {
    if (path.empty()) {
        return Result::Failure("no file name was given");
    }
    SaveTarget target;
    if (Result found = FindSaveTarget(path, target); !found.Ok()) {
        return found;
    }
    RemoveStaleTemporaryFiles(target.folder);
    TemporaryFile temporary;
    const bool unnamed = making == Making::Unnamed && !(fault && fault->withName) &&
                         temporary.CreateUnnamed(target.folder, fault);
    if (!unnamed) {
        if (Result created = temporary.Create(target.folder, fault); !created.Ok()) {
            return created;
        }
    }
    if (Result written = temporary.Write(bytes, fault); !written.Ok()) {
        return written;
    }
    if (Result synced = temporary.Sync(fault); !synced.Ok()) {
        return synced;
    }
    if (unnamed) {
        int error = 0;
        if (Result named = temporary.Name(target.folder, fault, error); !named.Ok()) {
            if (NamingUnsupported(error)) {
                return Write(path, bytes, access, fault, Making::Named);
            }
            return named;
        }
    }
    if (Result closed = temporary.Close(fault); !closed.Ok()) {
        return closed;
    }
    if (Result renamed = temporary.RenameOver(target.file, fault); !renamed.Ok()) {
        return renamed;
    }
    SetMode(target.file, access, target.existingMode);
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
