#pragma once

#include <cstddef>

namespace zmap {

// The map's tools. Build places the palette's piece one cell at a time, Edit selects and moves,
// Fill and Rectangle fill a region or a dragged rectangle with the piece, Stamp writes the brush
// (a block of cells) where Build would write the piece, Run lays a thing made of several pieces
// with its ends right (editing/Runs.h), Capture takes dragged cells as the brush.
// editing/ToolTable.h has one row each.
enum class Tool { Build, Edit, Fill, Rectangle, Stamp, Run, Capture };

inline constexpr std::size_t kToolCount = 7;

}  // namespace zmap
