#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zmap {

inline constexpr int kSlotCount = 98;
inline constexpr int16_t kNoTileCode = -1;

enum class Panel { Pieces, Enemies };

// The groups of the two palette panels, each with its red underlined caption.
enum class Heading {
    kPiecesGroundSolid,
    kPiecesWater,
    kPiecesPowerUp,
    kPiecesPipes,
    kPiecesColors,
    kPiecesMiscellaneous,
    kPiecesCastle,
    kEnemiesGround,
    kEnemiesAir,
    kEnemiesWater,
    kEnemiesMiscellaneous,
};
inline constexpr int kHeadingCount = 11;

struct HeadingInfo {
    Heading heading;
    Panel panel;
    std::string_view caption;
    int x, y;  // relative to the panel's top-left corner
};

// One palette slot: the tile code the calculator game knows it by (kNoTileCode for the three
// slots without one), a short English name saying what its picture shows (unique, so tools and
// scripts can refer to a piece by it), its picture size and where the palette shows it.
struct TileSlot {
    int16_t code;
    std::string_view name;
    int width, height;
    Panel panel;
    Heading heading;
    int x, y;  // relative to the panel's top-left corner
};

struct PanelInfo {
    Panel panel;
    std::string_view objectName;
    std::string_view caption;
    int x, y, width, height;  // in the main window's client area
};

// The catalogue: slot i is entry i. Fixed for the whole run.
const std::array<TileSlot, kSlotCount>& Catalogue();
const std::array<HeadingInfo, kHeadingCount>& Headings();
const std::array<PanelInfo, 2>& Panels();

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
