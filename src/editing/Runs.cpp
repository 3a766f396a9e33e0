/*
 * Turns the two ends of a drag into the cells of a run of several pieces, then shows or writes
 * them. A row of kRuns supplies the tile codes, thickness and minimum length, and RunCells
 * combines it with the two end cells into a list of positions and slots. RunPreview and LayRun
 * both take such a list, so the same list gives the same picture and the same written cells. Only
 * LayRun changes the document.
 */
#include "editing/Runs.h"

#include <algorithm>

#include "editing/ToolEdit.h"
#include "model/TileCatalogue.h"

namespace zmap {

namespace {

using enum RunAxis;

// Tile codes from the catalogue: the ledge, cloud and bush each left, middle, right; the ledge's
// column; the pipe's top and body, left and right; the side pipe's mouth, body and joint, top
// and bottom; the treetop's left, middle and right with the trunk's top and the trunk below it.
constexpr RunRule kRuns[] = {
    {"Cloud", Across, 1, {19, -1}, {20, -1}, {21, -1}, 2},
    {"Bush", Across, 1, {15, -1}, {16, -1}, {17, -1}, 2},
    {"Ledge", Across, 1, {33, -1}, {34, -1}, {35, -1}, 2},
    {"Ledge column", Down, 1, {36, -1}, {36, -1}, {36, -1}, 1},
    {"Pipe", Down, 2, {23, 24}, {25, 26}, {25, 26}, 2},
    {"Side pipe", Across, 2, {27, 28}, {29, 30}, {31, 32}, 2},
    {"Treetop", Across, 1, {55, -1}, {56, -1}, {57, -1}, 3, 58, 59},
};

bool Inside(const CellArea& bounds, GridCell cell) {
    return Map::Contains(cell.row, cell.column) && cell.row >= bounds.top &&
           cell.row <= bounds.Bottom() && cell.column >= bounds.left &&
           cell.column <= bounds.Right();
}

}  // namespace

std::span<const RunRule> Runs() {
    return kRuns;
}

std::vector<RunCell> RunCells(const RunRule& rule, GridCell anchor, GridCell pointer,
                              const Map& grid, const CellArea& bounds) {
    const bool across = rule.axis == Across;
    const int from = across ? anchor.column : anchor.row;
    const int to = across ? pointer.column : pointer.row;
    int start = std::min(from, to), end = std::max(from, to);
    // A drag that is too short grows on the side it points to while the anchor keeps its place:
    // with a minimum of 3 and the anchor at 5, a pointer at 5 gives 5 to 7 and a pointer at 4
    // gives 3 to 5.
    if (end - start + 1 < rule.minimum) {
        if (to >= from) {
            end = start + rule.minimum - 1;
        } else {
            start = end - rule.minimum + 1;
        }
    }
    const int cross = across ? anchor.row : anchor.column;
    std::vector<RunCell> cells;
    // Cells are dropped here one at a time, after their piece is chosen, so a run cut off by the
    // bounds shows a middle piece at the cut, not a new end.
    const auto put = [&](GridCell cell, int16_t code) {
        if (code >= 0 && Inside(bounds, cell)) {
            cells.push_back({cell, SlotOfCode(code)});
        }
    };
    for (int at = start; at <= end; ++at) {
        // The first piece is tested before the last, so a run of one cell takes the first.
        const std::array<int16_t, 2>& part = at == start ? rule.first
                                             : at == end ? rule.last
                                                         : rule.middle;
        for (int k = 0; k < rule.thickness; ++k) {
            put(across ? GridCell{cross + k, at} : GridCell{at, cross + k},
                part[static_cast<std::size_t>(k)]);
        }
    }
    if (rule.stem >= 0 && across) {
        // Integer division puts the stem left of centre when the length is even: columns 3 to 6
        // give column 4.
        const int column = (start + end) / 2;
        for (int row = cross + rule.thickness; row < kRows; ++row) {
            // Contains comes first so that Get is not asked for a cell off the level. The bounds
            // play no part here: a filled cell outside them still ends the stem.
            if (Map::Contains(row, column) && grid.Get(row, column) != kEmptyCell) {
                break;  // the ground
            }
            put({row, column}, row == cross + rule.thickness ? rule.stemTop : rule.stem);
        }
    }
    return cells;
}

std::optional<ToolPreview> RunPreview(const std::vector<RunCell>& cells, const Map& grid) {
    if (cells.empty()) {
        return std::nullopt;
    }
    // Each limit starts beyond the opposite edge, so the first cell replaces all four.
    int top = kRows, left = kColumns, bottom = -1, right = -1;
    for (const RunCell& c : cells) {
        top = std::min(top, c.cell.row);
        left = std::min(left, c.cell.column);
        bottom = std::max(bottom, c.cell.row);
        right = std::max(right, c.cell.column);
    }
    ToolPreview preview;
    preview.top = top;
    preview.left = left;
    preview.cells = CopyCells(grid, {top, left, bottom - top + 1, right - left + 1});
    for (const RunCell& c : cells) {
        // Cells lie row by row: in a box 3 columns wide, the cell 2 rows down and 1 across is at
        // index 7.
        preview.cells.cells[static_cast<std::size_t>((c.cell.row - top) * preview.cells.columns +
                                                     (c.cell.column - left))] = c.slot;
    }
    return preview;
}

int LayRun(Document& document, const std::vector<RunCell>& cells) {
    Map result = document.Grid();
    for (const RunCell& c : cells) {
        result.Set(c.cell.row, c.cell.column, c.slot);
    }
    return CommitCells(document, result, "Run");
}

std::string RunMessage(const RunRule& rule, int count) {
    return "Laid " + std::to_string(count) + (count == 1 ? " cell (" : " cells (") + rule.name +
           ").";
}

}  // namespace zmap
