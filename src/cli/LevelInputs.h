#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "base/Result.h"
#include "model/Map.h"
#include "view/Pictures.h"

namespace zmap::cli {

// What the commands read before they act: the map file, and for the drawing commands the
// palette's pictures. On a failure each prints one line saying what could not be read and why.

// The path that stands for the standard input where a command reads a file, and for the
// standard output where it writes one.
inline bool IsStandardStream(const std::string& path) {
    return path == "-";
}

// The whole of the file at path, or of the standard input for "-", at most kMaxInputBytes
// (ReadWholeFile's rules for a file; the standard input is read to its end, whatever it is).
Result ReadInput(const std::string& path, std::string& bytes);

// The map in the file at path ("zmap: cannot load PATH: WHY" when it cannot be read; "-" reads
// the standard input, named so in the message).
std::optional<Map> LoadMap(const std::string& path, std::ostream& err);

// The map at path into grid and the pictures into pictures; false when either failed.
bool LoadLevel(const std::string& path, Map& grid, Pictures& pictures, std::ostream& err);

}  // namespace zmap::cli
