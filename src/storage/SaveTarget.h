#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "base/Result.h"

namespace zmap {

// Where a save to a path really goes.
struct SaveTarget {
    std::string file;                    // the path after following every symbolic link
    std::string folder;                  // the folder that holds it, for the temporary file
    std::optional<mode_t> existingMode;  // the permission bits of the file it replaces, if any
};

// Follows path through any chain of symbolic links (relative links from the folder of the
// link, as the system does) to the file a save should replace, which may not exist yet. Fails
// with a reason, before anything is written, when the chain loops or when the file exists but
// is not a regular file (a folder, a device, a pipe) or is read-only for this user.
Result FindSaveTarget(const std::string& path, SaveTarget& target);

}  // namespace zmap
