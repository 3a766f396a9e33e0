#include "model/TileCatalogue.h"

#include <cstdlib>

namespace zmap {

namespace {

constexpr std::array<TileSlot, kSlotCount> kCatalogue{{
    {   0, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  16,  40},  // 0
    {   4, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  40,  40},  // 1
    {   5, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  64,  40},  // 2
    {  33, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 184,  40},  // 3
    {  34, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 208,  40},  // 4
    {  35, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 232,  40},  // 5
    {  36, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 208,  64},  // 6
    {  41, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  16,  64},  // 7
    {  38, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  40,  64},  // 8
    {  39, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  64,  64},  // 9
    {  89, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  16, 104},  // 10
    {  91, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  40, 104},  // 11
    {  92, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  16, 128},  // 12
    {  90, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  40, 128},  // 13
    {  93, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  64, 128},  // 14
    {   1, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  64, 104},  // 15
    {  42, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp, 112, 104},  // 16
    {  23, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 232, 104},  // 17
    {  24, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 256, 104},  // 18
    {  25, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 232, 128},  // 19
    {  26, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 256, 128},  // 20
    {  27, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 160, 104},  // 21
    {  28, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 160, 128},  // 22
    {  29, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 184, 104},  // 23
    {  30, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 184, 128},  // 24
    {  31, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 208, 104},  // 25
    {  32, 16, 16, Panel::Pieces, Heading::kPiecesPipes, 208, 128},  // 26
    {  19, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  16, 168},  // 27
    {  20, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  40, 168},  // 28
    {  21, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  64, 168},  // 29
    {  22, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  88, 168},  // 30
    {  15, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  16, 192},  // 31
    {  16, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  40, 192},  // 32
    {  17, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  64, 192},  // 33
    {  18, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  88, 192},  // 34
    {  43, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  88,  40},  // 35
    {   6, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 192, 168},  // 36
    {   7, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 216, 168},  // 37
    {  10, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 240, 168},  // 38
    {  11, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 264, 168},  // 39
    {   9, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 168, 192},  // 40
    {   8, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 192, 192},  // 41
    {  13, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 216, 192},  // 42
    {  14, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 240, 192},  // 43
    {  12, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 264, 192},  // 44
    {  37, 16, 17, Panel::Pieces, Heading::kPiecesCastle, 288, 168},  // 45
    {  40, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 288, 192},  // 46
    {   2, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  88, 104},  // 47
    {   3, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid,  88,  64},  // 48
    {  49, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  16, 216},  // 49
    { 120, 16, 16, Panel::Enemies, Heading::kEnemiesMiscellaneous,  72, 192},  // 50
    {  50, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  40, 216},  // 51
    {  51, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  64, 216},  // 52
    {  52, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous,  88, 216},  // 53
    { 119, 15, 16, Panel::Enemies, Heading::kEnemiesWater,  40, 192},  // 54
    {  48, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 112, 168},  // 55
    {  -1, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 112, 192},  // 56
    { 101, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  16,  40},  // 57
    { 103, 16, 22, Panel::Enemies, Heading::kEnemiesGround,  40,  40},  // 58
    { 110, 16, 22, Panel::Enemies, Heading::kEnemiesGround, 136,  40},  // 59
    { 105, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  64,  40},  // 60
    { 107, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  88,  40},  // 61
    { 109, 16, 24, Panel::Enemies, Heading::kEnemiesGround, 112,  40},  // 62
    { 111, 16, 23, Panel::Enemies, Heading::kEnemiesAir,  16, 112},  // 63
    { 117, 16, 24, Panel::Enemies, Heading::kEnemiesAir, 112, 112},  // 64
    { 113, 16, 14, Panel::Enemies, Heading::kEnemiesAir,  40, 112},  // 65
    {  53, 16, 16, Panel::Enemies, Heading::kEnemiesAir,  64, 136},  // 66
    { 121, 16, 16, Panel::Enemies, Heading::kEnemiesAir,  64, 112},  // 67
    { 118, 16, 24, Panel::Enemies, Heading::kEnemiesWater,  16, 192},  // 68
    {  55, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 112,  40},  // 69
    {  56, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 136,  40},  // 70
    {  57, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 160,  40},  // 71
    {  58, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 136,  64},  // 72
    {  59, 16, 16, Panel::Pieces, Heading::kPiecesGroundSolid, 136,  88},  // 73
    {  -1, 28, 34, Panel::Enemies, Heading::kEnemiesMiscellaneous,  96, 192},  // 74
    {  44, 16, 16, Panel::Pieces, Heading::kPiecesWater, 288,  40},  // 75
    {  45, 16, 16, Panel::Pieces, Heading::kPiecesWater, 312,  40},  // 76
    {  47, 16, 16, Panel::Pieces, Heading::kPiecesWater, 288,  64},  // 77
    {  46, 16, 16, Panel::Pieces, Heading::kPiecesWater, 312,  64},  // 78
    {  -1, 32, 32, Panel::Enemies, Heading::kEnemiesMiscellaneous, 136, 192},  // 79
    {   8, 16, 16, Panel::Pieces, Heading::kPiecesColors, 288, 104},  // 80
    {  60, 16, 16, Panel::Pieces, Heading::kPiecesColors, 312, 104},  // 81
    {  61, 16, 16, Panel::Pieces, Heading::kPiecesColors, 288, 128},  // 82
    {  62, 16, 16, Panel::Pieces, Heading::kPiecesColors, 312, 128},  // 83
    { 115, 15, 16, Panel::Enemies, Heading::kEnemiesAir,  88, 112},  // 84
    { 102, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  16,  64},  // 85
    { 104, 16, 22, Panel::Enemies, Heading::kEnemiesGround,  40,  64},  // 86
    { 106, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  64,  64},  // 87
    { 108, 16, 16, Panel::Enemies, Heading::kEnemiesGround,  88,  64},  // 88
    { 112, 16, 23, Panel::Enemies, Heading::kEnemiesAir,  16, 136},  // 89
    { 114, 16, 14, Panel::Enemies, Heading::kEnemiesAir,  40, 136},  // 90
    { 116, 15, 16, Panel::Enemies, Heading::kEnemiesAir,  88, 136},  // 91
    {  64, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 112, 216},  // 92
    {  63, 16, 16, Panel::Pieces, Heading::kPiecesCastle, 168, 168},  // 93
    {  67, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 136, 216},  // 94
    {  66, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 136, 192},  // 95
    {  65, 16, 16, Panel::Pieces, Heading::kPiecesMiscellaneous, 136, 168},  // 96
    {  94, 16, 16, Panel::Pieces, Heading::kPiecesPowerUp,  88, 128},  // 97
}};

constexpr std::array<HeadingInfo, kHeadingCount> kHeadings{{
    {Heading::kPiecesGroundSolid, Panel::Pieces, "Ground \\ Solid:", 16, 24},
    {Heading::kPiecesWater, Panel::Pieces, "Water:", 288, 24},
    {Heading::kPiecesPowerUp, Panel::Pieces, "Power Up:", 16, 88},
    {Heading::kPiecesPipes, Panel::Pieces, "Pipes:", 160, 88},
    {Heading::kPiecesColors, Panel::Pieces, "Colors:", 288, 88},
    {Heading::kPiecesMiscellaneous, Panel::Pieces, "Miscellaneous:", 16, 152},
    {Heading::kPiecesCastle, Panel::Pieces, "Castle:", 168, 152},
    {Heading::kEnemiesGround, Panel::Enemies, "Ground:", 16, 24},
    {Heading::kEnemiesAir, Panel::Enemies, "Air:", 16, 96},
    {Heading::kEnemiesWater, Panel::Enemies, "Water:", 16, 176},
    {Heading::kEnemiesMiscellaneous, Panel::Enemies, "Miscellaneous:", 72, 176},
}};

constexpr std::array<PanelInfo, 2> kPanels{{
    {Panel::Pieces, "Frm_Pieces", "Peices:", 8, 304, 345, 249},
    {Panel::Enemies, "Frm_Enemies", "Enemies:", 360, 304, 185, 249},
}};

}  // namespace

const std::array<TileSlot, kSlotCount>& Catalogue() { return kCatalogue; }
const std::array<HeadingInfo, kHeadingCount>& Headings() { return kHeadings; }
const std::array<PanelInfo, 2>& Panels() { return kPanels; }

std::optional<int> TileCode(int slot) {
    if (slot < 0 || slot >= kSlotCount || kCatalogue[slot].code == kNoTileCode) {
        return std::nullopt;
    }
    return kCatalogue[slot].code;
}

int16_t SlotOfCode(int16_t code) {
    if (code == -1) {
        return -1;
    }
    // The slots' tags are canonical decimal text, so comparing the text of the code's absolute
    // value with a tag is comparing the numbers. Widen first: -32768 has no 16-bit negation.
    const int wanted = std::abs(static_cast<int>(code));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kCatalogue[slot].code == wanted) {
            return static_cast<int16_t>(slot);
        }
    }
    return -1;
}

int StoredCellValue(int16_t cell) {
    const std::optional<int> code = TileCode(cell);
    return code ? *code + 1 : 0;
}

}  // namespace zmap
