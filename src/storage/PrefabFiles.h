#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "model/Block.h"

namespace zmap {

// The prefabs on disk: one file a prefab in one folder (the user's data folder's "prefabs"),
// named by formats/PrefabName.h and holding the clipboard's block form. Every map of every run
// shares them.

// The largest prefab file read: the biggest block (16 × 501 cells) takes about 24 KiB.
inline constexpr std::size_t kLongestPrefabFile = 64 * 1024;

struct StoredPrefab {
    std::string name;
    std::string path;
    std::optional<Block> block;  // nothing: the file could not be read as a prefab
    std::string problem;         // why not, for the list to show

    bool Readable() const { return block.has_value(); }
};

// Every prefab file of folder, by name: each read through the bounded whole-file reader and
// the clipboard's block reader, so that a damaged, oversized or special file (a pipe, a
// folder) is listed with its problem and never stops the listing. A folder that does not
// exist holds none; other entries of the folder are left out.
std::vector<StoredPrefab> ListPrefabs(const std::string& folder);

// The file that keeps a prefab of that name in folder (which may not exist yet).
std::string PrefabPath(const std::string& folder, const std::string& name);

// Whether something of that name is in folder already.
bool PrefabExists(const std::string& folder, const std::string& name);

// Keeps block as the prefab name in folder, made when missing, replacing a prefab of that
// name, written atomically.
Result WritePrefab(const std::string& folder, const std::string& name, const Block& block);

// Gives the prefab kept at path the name newName, in the same folder; refused when a prefab of
// that name exists.
Result RenamePrefab(const std::string& path, const std::string& newName);

// Removes the prefab kept at path.
Result DeletePrefab(const std::string& path);

}  // namespace zmap
