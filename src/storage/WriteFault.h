#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// The steps of WriteFileAtomically, in the order it takes them. The temporary file is made
// without a name where the system can (CreateUnnamed) and named once it is complete (Name);
// elsewhere it is made with its name (CreateTemporary). A fault of CreateTemporary fails both
// ways of making it.
enum class WriteStep {
    CreateUnnamed,
    CreateTemporary,
    Write,
    SyncFile,
    Name,
    Close,
    Rename,
    SyncFolder
};

// Makes one step of an atomic write fail as if its system call had returned error (an errno
// value other than EINTR, which the write retries), or kills the process outright as the step
// begins (killed), so that tests can show what every failure and every kill leaves behind.
// withName makes the temporary file the way of systems that cannot make it without a name.
struct WriteFault {
    WriteStep step;
    int error;
    bool killed = false;
    bool withName = false;
};

// WriteFileAtomically with the given step failing; without a fault it is the ordinary write.
Result WriteFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<WriteFault> fault);

}  // namespace zmap
