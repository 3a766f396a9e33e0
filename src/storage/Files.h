#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// The largest file our readers take in: hundreds of times a map file or an old program, yet
// small enough that an endless input (/dev/zero, a pipe that never closes) is refused long
// before memory runs out. Every reader of outside bytes uses it.
inline constexpr std::size_t kMaxInputBytes = std::size_t{4} * 1024 * 1024;

// The failure of a read of anything but a regular file or a folder (a pipe, a device, a socket).
inline constexpr const char* kNotARegularFile = "not a regular file";

// Reads the whole file as bytes, reading at most maxBytes + 1 of them: a longer input fails
// ("the file is larger than 4 MiB"), as does a read error partway through. Only a regular file
// is read, and nothing can make the call wait: a folder fails as "Is a directory", anything
// else that is no regular file (a pipe, even one whose writer stays open, a terminal, a device,
// a link to one) as kNotARegularFile, unopened where possible. Never throws; on failure bytes
// is untouched.
Result ReadWholeFile(const std::string& path, std::string& bytes,
                     std::size_t maxBytes = kMaxInputBytes);

// Writes bytes as the whole content of path, as a text editor saves: into a temporary file in
// the target's folder, flushed to disk, renamed over the target, then the folder flushed so
// that a power cut cannot undo the rename. A symbolic link is written through to the file it
// names and stays a link. A path that names something other than a regular file (a folder, a
// device, a pipe) or a file the user may not write is refused before anything is written.
//
// The temporary file is readable by its user alone until it takes the target's place, and on
// Linux it has no name until it is complete (O_TMPFILE; where the file system cannot, it is
// made with its name, ".zmap-" and six random characters). A failure leaves any previous file
// intact and removes the temporary file, except when only the last step (flushing the folder)
// fails: the new content is then in place but may not survive a power cut. A process killed
// outright (SIGKILL, a power cut) in the moment the temporary file has a name leaves it behind;
// each write removes such files of its folder once they are a minute old
// (RemoveStaleTemporaryFiles).
Result WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that writes killed outright left in folder: ours by their name
// (".zmap-" and six characters) and owner, regular files, and older than a minute, since a
// write in progress keeps its name for milliseconds.
void RemoveStaleTemporaryFiles(const std::string& folder);

// WriteFileAtomically for a file only its user may read (a recovery copy): the file is 0600
// whatever the umask and whatever mode a file it replaces had.
Result WritePrivateFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zmap
