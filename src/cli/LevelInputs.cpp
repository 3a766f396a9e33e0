/*
 * Loads a map file, and for LoadLevel the pictures as well, printing the reason to err on failure.
 */
#include "cli/LevelInputs.h"

#include "pictures/PictureLoader.h"
#include "storage/MapFile.h"

namespace zmap::cli {

std::optional<Map> LoadMap(const std::string& path, std::ostream& err) {
    Map grid;
    const Result loaded = LoadMapFile(path, grid);
    if (!loaded.ok()) {
        err << "zmap: cannot load " << path << ": " << loaded.error << '\n';
        return std::nullopt;
    }
    return grid;
}

bool LoadLevel(const std::string& path, Map& grid, Pictures& pictures, std::ostream& err) {
    std::optional<Map> loaded = LoadMap(path, err);
    if (!loaded) {
        return false;
    }
    std::string error;
    if (!LoadPictures(pictures, error)) {
        err << "zmap: " << error << '\n';
        return false;
    }
    // Assigned only after both loads succeeded, so a failure leaves the caller's grid as it was;
    // pictures is handed to LoadPictures directly.
    grid = std::move(*loaded);
    return true;
}

}  // namespace zmap::cli
