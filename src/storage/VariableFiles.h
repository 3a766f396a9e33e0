#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "model/Map.h"

namespace zmap {

// Writes the map's calculator variable file to path, exactly as given, atomically: on failure
// (also an on-calc name that ValidateCalcName refuses) nothing is written and any previous file
// there is left intact. The error names the file.
Result WriteMapVariableFile(const Map& grid, std::string_view calcName, const std::string& path);

// Reads the old program file at loadPath (at most kMaxInputBytes), converts it and writes the
// variable file to savePath exactly as given, atomically: on failure (also an input that is no
// old map, or a refused name) nothing new is left at savePath and any previous file stays
// intact. The error names the file.
Result ConvertOldMapFile(const std::string& loadPath, const std::string& savePath,
                         std::string_view calcName);

}  // namespace zmap
