#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "pictures/PngCodec.h"
#include "raster/Canvas.h"

namespace zmap::cli {

// What the drawing commands share: their --bg option and the PNG they write. On a failure each
// prints one line saying what is wrong.

// The colour a --bg value names, or nothing ("zmap: --bg takes ..., not 'VALUE'").
std::optional<Pixel> BackgroundOption(const std::string& value, std::ostream& err);

// Writes a picture of width x height pixels as a PNG at path (atomically, so a failed write
// leaves any previous file in place), or to out for "-". drawRows hands the picture's rows to
// the encoder from the top down, a band at a time, so that only a band and the compressed file
// are held; false ("zmap: WHY") when the picture cannot be encoded or written.
bool WritePng(int width, int height, const std::function<void(PngRowWriter&)>& drawRows,
              const std::string& path, std::ostream& out, std::ostream& err);

// The same for a picture drawn whole beforehand (a small one).
bool WritePng(const Canvas& picture, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace zmap::cli
