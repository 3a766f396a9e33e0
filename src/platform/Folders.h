#pragma once

#include <string>

namespace zmap {

// The files and folders of the system: the program's folder, the user's private ones, whether
// a folder can be written, deleting a file and showing one in a text viewer.
class Folders {
  public:
    virtual ~Folders() = default;

    // Starts a plain-text viewer on the file without waiting for it; false if it could not start.
    virtual bool OpenTextViewer(const std::string& path) = 0;
    virtual std::string ProgramFolder() = 0;
    // Deletes a file; any failure, a missing file included, is ignored.
    virtual void DeleteFile(const std::string& path) = 0;
    // Whether a new file can be created in the folder now.
    virtual bool IsFolderWritable(const std::string& folder) = 0;
    // The user's own folder for the program's scratch files, below the user's cache folder; it
    // may not exist yet.
    virtual std::string PrivateFolder() = 0;
    // Creates the folder, open to its user alone, unless it exists; false when there is no
    // such folder afterwards.
    virtual bool MakePrivateFolder(const std::string& folder) = 0;
    // The private folder (mode 0700) of the recovery copies, made when missing; an empty text
    // when it cannot be made, and then no copy is kept.
    virtual std::string RecoveryFolder() = 0;
    // The folder of the prefabs, below the user's data folder; it may not exist yet.
    virtual std::string PrefabFolder() = 0;
};

}  // namespace zmap
