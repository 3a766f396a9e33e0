#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "model/Map.h"

namespace zmap {

// The map text: a C array declaration "char Map[16][501]=" followed by 16 brace-enclosed rows
// of 501 stored cell values (0 for empty, otherwise tile code + 1), lines ending in CR LF, no
// line break after the closing "};". The same text goes into the game's source unchanged.
//
// A cell holding a slot without a tile code (56, 74, 79) has no value of its own; it is written
// as empty (0), the same choice the calculator export makes, and the palette does not offer
// those slots for placement.
std::string MapTextOf(const Map& grid);

// The map-file form of a map text: a double quote, the text, a double quote, CR LF.
std::string MapFileContent(std::string_view mapText);

// Reads a map text (either the bare text or the map-file form) into grid. Whatever precedes the
// first "{" is skipped, and so is the single character after it; then 16 row groups "{...}" are
// read in turn, each value going through SlotOfCode. Cells a short row does not reach keep their
// values. On any failure grid is left exactly as it was.
Result ParseMapText(std::string_view text, Map& grid);

// The map name shown in the title: every ".zmp" (any letter case, anywhere) removed, then the
// part after the last separator.
std::string GetMapName(std::string_view path, char separator = '/');

}  // namespace zmap
