#pragma once

#include <vector>

#include "model/Block.h"

namespace zmap {

// The cells of the straight line from one cell to another, both included, each step moving to
// one of the eight neighbours (Bresenham's line), so a brush dragged quickly leaves no gaps.
std::vector<GridCell> CellsOnLine(GridCell from, GridCell to);

}  // namespace zmap
