#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// Reads the whole file as bytes.
Result ReadWholeFile(const std::string& path, std::string& bytes);

// Writes bytes as the whole content of path: into a temporary file in the same folder, flushed
// to disk, then renamed over path. A failed or interrupted write leaves any previous file intact
// and no temporary file behind.
Result WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zmap
