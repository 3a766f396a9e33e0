#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Block.h"
#include "model/Document.h"
#include "view/ToolPreview.h"

namespace zmap {

// The part of brush that a stamp with its top-left cell at topLeft writes: the cells inside
// the level and inside the selection when there is one. Nothing when no cell of it would be.
std::optional<ToolPreview> StampPreview(const Block& brush, GridCell topLeft,
                                        const std::optional<CellArea>& selection);

// A click with the clipboard brush: writes the brush (every cell of it, empty ones too, as a
// paste does) at topLeft as one undo step, leaving out what falls outside the level or the
// selection. Returns the cells changed.
int StampOnce(Document& document, const Block& brush, GridCell topLeft,
              const std::optional<CellArea>& selection);

// A Shift stroke with the brush: the places it has stamped so far. A stroke stamps at a cell
// of its line only when the brush there would not overlap a place it stamped before, so a
// slow stroke lays the blocks side by side instead of smearing them.
struct StampStroke {
    std::vector<CellArea> stamped;
};

// Stamps along line (the cells the pointer passed, in order) within the step in progress.
// Returns the cells changed.
int StampAlong(Document& document, const Block& brush, StampStroke& stroke,
               const std::vector<GridCell>& line, const std::optional<CellArea>& selection);

// "Stamped 12 cells.": the status line after a stamp.
std::string StampedMessage(int count);

}  // namespace zmap
