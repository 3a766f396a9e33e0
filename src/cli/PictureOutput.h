#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "raster/Canvas.h"

namespace zmap::cli {

// What the drawing commands share: their --bg option and the PNG they write. On a failure each
// prints one line saying what is wrong.

// The colour a --bg value names, or nothing ("zmap: --bg takes ..., not 'VALUE'").
std::optional<Pixel> BackgroundOption(const std::string& value, std::ostream& err);

// Writes picture as a PNG at path, or to out for "-"; false ("zmap: WHY") when it cannot.
bool WritePng(const Canvas& picture, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace zmap::cli
