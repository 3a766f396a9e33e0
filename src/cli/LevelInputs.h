#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "model/Map.h"
#include "view/Pictures.h"

namespace zmap::cli {

// What the commands read before they act: the map file, and for the drawing commands the
// palette's pictures. On a failure each prints one line saying what could not be read and why.

// The map in the file at path ("zmap: cannot load PATH: WHY" when it cannot be read).
std::optional<Map> LoadMap(const std::string& path, std::ostream& err);

// The map at path into grid and the pictures into pictures; false when either failed.
bool LoadLevel(const std::string& path, Map& grid, Pictures& pictures, std::ostream& err);

}  // namespace zmap::cli
