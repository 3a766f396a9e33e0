#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "model/FileStamp.h"
#include "model/Map.h"

namespace zmap {

// What the editor keeps of an unsaved map so that a crash loses nothing: the grid, the file it
// belongs to (none for a map never saved) with that file's stamp as the editor last read or
// wrote it, the name in the title and when the copy was made.
struct RecoveryCopy {
    std::int64_t madeAtMs = 0;  // milliseconds since 1970, UTC
    std::optional<std::string> path;
    std::optional<FileStamp> file;  // only with a path; copies of older editors have none
    std::string name;
    Map grid;
};

// A copy is some 30 KB; anything larger is not one, and is refused before it is parsed.
inline constexpr std::size_t kMaxRecoveryCopyBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxRecoveryFieldBytes = 4096;  // a path or a name

// The copy as bytes: a first line that says what the file is, then the fields in a fixed
// order, each as "key LENGTH", a line break, LENGTH bytes and a line break, so a path may hold
// any byte; the file's stamp ("file": size, modification time and sum, in decimal, decimal and
// hex) follows the path and may be missing. The grid is the map text that Save writes. A check sum
// of everything before it and "end" close the copy, so a cut-off or altered copy is told from a
// whole one.
std::string RecoveryCopyBytes(const RecoveryCopy& copy);

// Reads a copy. Anything else (another file, a cut-off or altered copy, a map text that is not
// exactly what the writer makes of its grid, an input over kMaxRecoveryCopyBytes) is a failure
// that says why; copy is written only on success.
Result ParseRecoveryCopy(std::string_view bytes, RecoveryCopy& copy);

}  // namespace zmap
