#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Block.h"
#include "model/Map.h"

namespace zmap {

// The pieces Replace Tiles… starts with. With is always a piece, never the empty cell, so that
// accepting the question at once can never empty cells: the user has to choose Empty.
struct ReplacePair {
    int16_t from = 0;
    int16_t with = 0;
    friend bool operator==(const ReplacePair&, const ReplacePair&) = default;
};

// From: the piece under the pointer (when it is over a filled cell of the map), else the
// palette's chosen piece, else the first piece. With: the chosen piece, else the piece last
// replaced with, whichever first differs from From; when neither does, the first of them there
// is (the question then changes no cell), else the first piece. Slots that cannot be chosen
// in the palette count as none.
ReplacePair ReplaceStart(const Map& grid, const std::optional<GridCell>& pointer,
                         int16_t chosenSlot, const std::optional<int16_t>& lastWith);

// The cells a replace of from with `with` would change: those holding from inside the
// selection, or in the whole level without one.
int CellsToReplace(const Map& grid, const std::optional<CellArea>& selection, int16_t from,
                   int16_t with);

// What the question says before it acts: "Replace 50 cells in the whole level", "Replace 1
// cell in the selection (3 × 2 cells)".
std::string ReplaceCaption(int count, const std::optional<CellArea>& selection);

}  // namespace zmap
