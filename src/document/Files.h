#pragma once

#include <string>
#include <string_view>

namespace zmap {

// Outcome of a file operation: empty error on success, otherwise a sentence for the user
// ("No such file or directory").
struct FileResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads the whole file as bytes.
FileResult ReadWholeFile(const std::string& path, std::string& bytes);

// Writes bytes as the whole content of path: into a temporary file in the same folder, flushed
// to disk, then renamed over path. A failed or interrupted write leaves any previous file intact
// and no temporary file behind.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zmap
