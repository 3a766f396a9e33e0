#pragma once

#include <cstddef>

namespace zmap {

// The map's tools. Build places the palette's piece one cell at a time, Edit selects and moves,
// Fill and Rectangle fill a region or a dragged rectangle with the piece, Stamp writes the brush
// (a block of cells) where Build would write the piece. editing/ToolTable.h has one row each.
enum class Tool { Build, Edit, Fill, Rectangle, Stamp };

inline constexpr std::size_t kToolCount = 5;

}  // namespace zmap
