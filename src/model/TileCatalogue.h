#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zmap {

inline constexpr int kSlotCount = 98;
inline constexpr int16_t kNoTileCode = -1;

// The groups of pieces, in the palette's order: those of the pieces' panel, then those of the
// enemies' panel.
enum class Heading {
    PiecesGroundSolid,
    PiecesWater,
    PiecesPowerUp,
    PiecesPipes,
    PiecesColors,
    PiecesMiscellaneous,
    PiecesCastle,
    EnemiesGround,
    EnemiesAir,
    EnemiesWater,
    EnemiesMiscellaneous,
};
inline constexpr int kHeadingCount = 11;

// One palette slot: the tile code the calculator game knows it by (kNoTileCode for the three
// slots without one), a short English name saying what its picture shows (unique, so tools and
// scripts can refer to a piece by it), its picture size and the group it belongs to. Where the
// palette shows it is the window's business (qt/panels/PaletteLayout.h).
struct TileSlot {
    int16_t code;
    std::string_view name;
    int width, height;
    Heading heading;
};

// The catalogue: slot i is entry i. Fixed for the whole run.
const std::array<TileSlot, kSlotCount>& Catalogue();

// The name of a group ("Ground \ Solid", "Water"), or "" for a value that is no group.
std::string_view HeadingName(Heading heading);

// Slots that are drawn off their cell: the slot whose standard-height picture sits kRaisePixels
// above its cell, and the slot whose picture sits half a cell to the right of it.
inline constexpr int kRaisedSlot = 92;
inline constexpr int kRaisePixels = 8;
inline constexpr int kShiftedSlot = 59;
// The white colour piece, which the palette labels " W" because its picture is all white.
inline constexpr int kWhiteSlot = 83;

// Tile code of a slot, or nothing for a slot without a code or an index outside 0..97.
std::optional<int> TileCode(int slot);

// Name of a slot ("Brick", "Pipe top left"), or "" for an index outside 0..97.
std::string_view PieceName(int slot);

// The first slot (in ascending order) whose code is the absolute value of code; -1 when code is
// -1 or no slot carries it. Code 8 therefore gives slot 41, never slot 80.
int16_t SlotOfCode(int16_t code);

// The number stored in map files and calculator variables for a grid cell: 0 for an empty
// cell, otherwise the slot's tile code plus 1. A cell that has no code to write (a slot without
// a tile code, or any value that is not a slot) is stored as empty.
int StoredCellValue(int16_t cell);

}  // namespace zmap
