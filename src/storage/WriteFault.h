#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// The steps of WriteFileAtomically, in the order it takes them.
enum class WriteStep { CreateTemporary, Write, SyncFile, Close, Rename, SyncFolder };

// Makes one step of an atomic write fail as if its system call had returned error (an errno
// value other than EINTR, which the write retries), so that tests can show what every failure
// leaves behind.
struct WriteFault {
    WriteStep step;
    int error;
};

// WriteFileAtomically with the given step failing; without a fault it is the ordinary write.
Result WriteFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<WriteFault> fault);

}  // namespace zmap
