#pragma once

#include <optional>
#include <string>

#include "model/Document.h"
#include "model/FileStamp.h"
#include "platform/Platform.h"

namespace zmap {

// Build Matrix Code's scratch file: "Temp.txt" in the user's private cache folder (made open to
// the user alone), never in the program's folder, which may hold a file of that name that is
// someone else's. The end of the run removes the file only when this run wrote it and it is
// still what was written (a text viewer that saved it, or another editor that wrote it since,
// makes it not ours to remove).
class MatrixCodeScratch {
  public:
    // Writes the bare map text to the scratch file and opens it in a text viewer; a failure is
    // shown.
    void Build(const Document& document, Platform& platform);
    // The end of the run: removes the file this run wrote, if it is still that file.
    void RemoveWritten(Folders& folders);

  private:
    struct Written {
        std::string path;
        FileStamp stamp;
    };
    std::optional<Written> written_;
};

// The scratch file's path; empty when the private folder is unknown.
std::string ScratchFilePath(Folders& folders);

}  // namespace zmap
