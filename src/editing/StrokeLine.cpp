/*
 * Walks a grid line with integer arithmetic alone, collecting cells from start to end in order.
 */
#include "editing/StrokeLine.h"

#include <algorithm>
#include <cstdlib>

namespace zmap {

std::vector<GridCell> CellsOnLine(GridCell from, GridCell to) {
    const int across = std::abs(to.column - from.column);
    const int down = -std::abs(to.row - from.row);
    const int stepColumn = from.column < to.column ? 1 : -1;
    const int stepRow = from.row < to.row ? 1 : -1;
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(across, -down)) + 1);
    // The running error picks the axes to step. For 2 columns across and 1 row down it starts at
    // 1, moves diagonally, then sideways: 3 cells, as reserved.
    int error = across + down;
    GridCell at = from;
    for (;;) {
        cells.push_back(at);
        if (at == to) {
            return cells;
        }
        const int doubled = 2 * error;
        if (doubled >= down) {
            error += down;
            at.column += stepColumn;
        }
        if (doubled <= across) {
            error += across;
            at.row += stepRow;
        }
    }
}

}  // namespace zmap
