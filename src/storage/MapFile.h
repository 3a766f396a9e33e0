#pragma once

#include <string>
#include <string_view>

#include "model/Map.h"
#include "storage/Files.h"

namespace zmap {

// Writes the map-file form of mapText (quote, text, quote, CR LF) as the whole content of path,
// atomically: a failed write leaves any previous file intact.
Result WriteTextFile(const std::string& path, std::string_view mapText);

// The whole content of the file, one character per byte, quotes and line breaks included.
Result ReadTextFile(const std::string& path, std::string& text);

// Reads and parses the map file at path into grid; on failure grid is untouched and the error
// says why (unreadable file or bad map text). Shows nothing.
Result LoadMapFile(const std::string& path, Map& grid);

}  // namespace zmap
