/*
 * Works out the pieces a replace question starts with, counts the cells the replace would change
 * and words its caption. The pair and the count fit together: a pair of two equal pieces counts as
 * 0 cells.
 */
#include "editing/ReplaceChoice.h"

#include "editing/Palette.h"
#include "editing/ToolEdit.h"

namespace zmap {

namespace {

// Filters out slots the palette would refuse, so an empty or codeless cell falls through to the
// next choice.
std::optional<int16_t> Piece(int slot) {
    if (!IsSelectable(slot)) {
        return std::nullopt;
    }
    return static_cast<int16_t>(slot);
}

constexpr int16_t kFirstPiece = 0;

}  // namespace

ReplacePair ReplaceStart(const Map& grid, const std::optional<GridCell>& pointer,
                         int16_t chosenSlot, const std::optional<int16_t>& lastWith) {
    const std::optional<int16_t> chosen = Piece(chosenSlot);
    const std::optional<int16_t> last = lastWith ? Piece(*lastWith) : std::nullopt;
    std::optional<int16_t> underPointer;
    if (pointer && Map::Contains(pointer->row, pointer->column)) {
        underPointer = Piece(grid.Get(pointer->row, pointer->column));
    }
    ReplacePair pair;
    pair.from = underPointer.value_or(chosen.value_or(kFirstPiece));
    // The order gives the chosen piece precedence. With From 4, chosen 4 and last 9, the chosen
    // piece is skipped and With becomes 9.
    for (const std::optional<int16_t>& candidate : {chosen, last}) {
        if (candidate && *candidate != pair.from) {
            pair.with = *candidate;
            return pair;
        }
    }
    // Here each candidate is missing or equal to From. With From 4, chosen 4 and no last piece,
    // With is 4 as well.
    pair.with = chosen.value_or(last.value_or(kFirstPiece));
    return pair;
}

int CellsToReplace(const Map& grid, const std::optional<CellArea>& selection, int16_t from,
                   int16_t with) {
    if (from == with) {
        return 0;
    }
    const CellArea area = selection.value_or(CellArea{0, 0, kRows, kColumns});
    // Clipping first keeps the loops below on cells the grid has.
    const std::optional<CellArea> inside = ClippedToGrid(area);
    if (!inside) {
        return 0;
    }
    int count = 0;
    for (int row = inside->top; row <= inside->Bottom(); ++row) {
        for (int column = inside->left; column <= inside->Right(); ++column) {
            count += grid.Get(row, column) == from ? 1 : 0;
        }
    }
    return count;
}

std::string ReplaceCaption(int count, const std::optional<CellArea>& selection) {
    return "Replace " + std::to_string(count) + (count == 1 ? " cell " : " cells ") +
           WhereItActs(selection);
}

}  // namespace zmap
