#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Block.h"
#include "model/Document.h"
#include "model/Map.h"
#include "view/ToolPreview.h"

namespace zmap {

// The things of the palette made of several pieces: a drag lays one at the dragged length with
// its ends right. Each is one row of a table (Runs()), never code of its own.
enum class RunAxis { Across, Down };

struct RunRule {
    const char* name;
    RunAxis axis;   // the direction the drag lengthens it in
    int thickness;  // cells across that direction: 1, or 2 for the pipes
    // Tile codes of its first, middle and last cells along the axis, one per cell across it
    // (for Across the upper row first, for Down the left column first).
    std::array<int16_t, 2> first, middle, last;
    int minimum;  // the shortest whole run, in cells along the axis: what a click lays
    // A stem below the run's middle cell, down to the first filled cell or the level's bottom:
    // its top piece, then the piece repeated (none for most runs).
    int16_t stemTop = -1;
    int16_t stem = -1;
};

std::span<const RunRule> Runs();

// One cell a run writes: where, and the palette slot.
struct RunCell {
    GridCell cell;
    int16_t slot;
    friend bool operator==(const RunCell&, const RunCell&) = default;
};

// The cells of the run dragged from anchor to pointer: along the axis from the one to the other
// (at least the minimum, lengthened from the anchor the way the drag goes), across it at the
// anchor's row or column; the stem stops at the first filled cell of grid below. Cells beyond
// the level and outside bounds are left out.
std::vector<RunCell> RunCells(const RunRule& rule, GridCell anchor, GridCell pointer,
                              const Map& grid, const CellArea& bounds);

// What the frame shows of those cells: the cells they span, the grid's own where the run writes
// nothing. Nothing for no cells.
std::optional<ToolPreview> RunPreview(const std::vector<RunCell>& cells, const Map& grid);

// Writes the cells as one undo step; returns the cells changed.
int LayRun(Document& document, const std::vector<RunCell>& cells);

// "Laid 5 cells (Cloud).": the status line after a run.
std::string RunMessage(const RunRule& rule, int count);

}  // namespace zmap
