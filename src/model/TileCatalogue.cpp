#include "model/TileCatalogue.h"

#include <cstdlib>

namespace zmap {

namespace {

using enum Panel;
using enum Heading;

// One aligned row per slot, so the table reads as a table.
// clang-format off
constexpr std::array<TileSlot, kSlotCount> kCatalogue{{
    {   0, "Earth",                   16, 16, Pieces,  kPiecesGroundSolid,     16,  40},  // 0
    {   4, "Brick",                   16, 16, Pieces,  kPiecesGroundSolid,     40,  40},  // 1
    {   5, "Hard block",              16, 16, Pieces,  kPiecesGroundSolid,     64,  40},  // 2
    {  33, "Ledge left",              16, 16, Pieces,  kPiecesGroundSolid,    184,  40},  // 3
    {  34, "Ledge middle",            16, 16, Pieces,  kPiecesGroundSolid,    208,  40},  // 4
    {  35, "Ledge right",             16, 16, Pieces,  kPiecesGroundSolid,    232,  40},  // 5
    {  36, "Ledge column",            16, 16, Pieces,  kPiecesGroundSolid,    208,  64},  // 6
    {  41, "Cobblestone",             16, 16, Pieces,  kPiecesGroundSolid,     16,  64},  // 7
    {  38, "Ice block",               16, 16, Pieces,  kPiecesGroundSolid,     40,  64},  // 8
    {  39, "Crate",                   16, 16, Pieces,  kPiecesGroundSolid,     64,  64},  // 9
    {  89, "Coin",                    16, 16, Pieces,  kPiecesPowerUp,         16, 104},  // 10
    {  91, "Fire power",              16, 16, Pieces,  kPiecesPowerUp,         40, 104},  // 11
    {  92, "Star",                    16, 16, Pieces,  kPiecesPowerUp,         16, 128},  // 12
    {  90, "Growth potion",           16, 16, Pieces,  kPiecesPowerUp,         40, 128},  // 13
    {  93, "Heart",                   16, 16, Pieces,  kPiecesPowerUp,         64, 128},  // 14
    {   1, "Bonus block",             16, 16, Pieces,  kPiecesPowerUp,         64, 104},  // 15
    {  42, "Hidden bonus block",      16, 16, Pieces,  kPiecesPowerUp,        112, 104},  // 16
    {  23, "Pipe top left",           16, 16, Pieces,  kPiecesPipes,          232, 104},  // 17
    {  24, "Pipe top right",          16, 16, Pieces,  kPiecesPipes,          256, 104},  // 18
    {  25, "Pipe left",               16, 16, Pieces,  kPiecesPipes,          232, 128},  // 19
    {  26, "Pipe right",              16, 16, Pieces,  kPiecesPipes,          256, 128},  // 20
    {  27, "Side pipe mouth top",     16, 16, Pieces,  kPiecesPipes,          160, 104},  // 21
    {  28, "Side pipe mouth bottom",  16, 16, Pieces,  kPiecesPipes,          160, 128},  // 22
    {  29, "Side pipe top",           16, 16, Pieces,  kPiecesPipes,          184, 104},  // 23
    {  30, "Side pipe bottom",        16, 16, Pieces,  kPiecesPipes,          184, 128},  // 24
    {  31, "Side pipe joint top",     16, 16, Pieces,  kPiecesPipes,          208, 104},  // 25
    {  32, "Side pipe joint bottom",  16, 16, Pieces,  kPiecesPipes,          208, 128},  // 26
    {  19, "Cloud left",              16, 16, Pieces,  kPiecesMiscellaneous,   16, 168},  // 27
    {  20, "Cloud middle",            16, 16, Pieces,  kPiecesMiscellaneous,   40, 168},  // 28
    {  21, "Cloud right",             16, 16, Pieces,  kPiecesMiscellaneous,   64, 168},  // 29
    {  22, "Small cloud",             16, 16, Pieces,  kPiecesMiscellaneous,   88, 168},  // 30
    {  15, "Bush left",               16, 16, Pieces,  kPiecesMiscellaneous,   16, 192},  // 31
    {  16, "Bush middle",             16, 16, Pieces,  kPiecesMiscellaneous,   40, 192},  // 32
    {  17, "Bush right",              16, 16, Pieces,  kPiecesMiscellaneous,   64, 192},  // 33
    {  18, "Fence",                   16, 16, Pieces,  kPiecesMiscellaneous,   88, 192},  // 34
    {  43, "Grass",                   16, 16, Pieces,  kPiecesGroundSolid,     88,  40},  // 35
    {   6, "Battlement",              16, 16, Pieces,  kPiecesCastle,         192, 168},  // 36
    {   7, "Castle wall",             16, 16, Pieces,  kPiecesCastle,         216, 168},  // 37
    {  10, "Castle window",           16, 16, Pieces,  kPiecesCastle,         240, 168},  // 38
    {  11, "Tower roof",              16, 16, Pieces,  kPiecesCastle,         264, 168},  // 39
    {   9, "Gate arch",               16, 16, Pieces,  kPiecesCastle,         168, 192},  // 40
    {   8, "Gate doorway",            16, 16, Pieces,  kPiecesCastle,         192, 192},  // 41
    {  13, "Wall torch",              16, 16, Pieces,  kPiecesCastle,         216, 192},  // 42
    {  14, "Inner wall",              16, 16, Pieces,  kPiecesCastle,         240, 192},  // 43
    {  12, "Portcullis",              16, 16, Pieces,  kPiecesCastle,         264, 192},  // 44
    {  37, "Goal flag",               16, 17, Pieces,  kPiecesCastle,         288, 168},  // 45
    {  40, "Lava",                    16, 16, Pieces,  kPiecesCastle,         288, 192},  // 46
    {   2, "Coin brick",              16, 16, Pieces,  kPiecesPowerUp,         88, 104},  // 47
    {   3, "Used block",              16, 16, Pieces,  kPiecesGroundSolid,     88,  64},  // 48
    {  49, "Vine top",                16, 16, Pieces,  kPiecesMiscellaneous,   16, 216},  // 49
    { 120, "Cannon",                  16, 16, Enemies, kEnemiesMiscellaneous,  72, 192},  // 50
    {  50, "Vine",                    16, 16, Pieces,  kPiecesMiscellaneous,   40, 216},  // 51
    {  51, "Springboard",             16, 16, Pieces,  kPiecesMiscellaneous,   64, 216},  // 52
    {  52, "Ladder",                  16, 16, Pieces,  kPiecesMiscellaneous,   88, 216},  // 53
    { 119, "Fish",                    15, 16, Enemies, kEnemiesWater,          40, 192},  // 54
    {  48, "Signpost",                16, 16, Pieces,  kPiecesMiscellaneous,  112, 168},  // 55
    {  -1, "Start marker",            16, 16, Pieces,  kPiecesMiscellaneous,  112, 192},  // 56
    { 101, "Grub facing left",        16, 16, Enemies, kEnemiesGround,         16,  40},  // 57
    { 103, "Snail facing left",       16, 22, Enemies, kEnemiesGround,         40,  40},  // 58
    { 110, "Biting plant",            16, 22, Enemies, kEnemiesGround,        136,  40},  // 59
    { 105, "Hedgehog facing left",    16, 16, Enemies, kEnemiesGround,         64,  40},  // 60
    { 107, "Horn beetle facing left", 16, 16, Enemies, kEnemiesGround,         88,  40},  // 61
    { 109, "Cactus brute",            16, 24, Enemies, kEnemiesGround,        112,  40},  // 62
    { 111, "Bird facing left",        16, 23, Enemies, kEnemiesAir,            16, 112},  // 63
    { 117, "Spider",                  16, 24, Enemies, kEnemiesAir,           112, 112},  // 64
    { 113, "Bat facing left",         16, 14, Enemies, kEnemiesAir,            40, 112},  // 65
    {  53, "Floating mine",           16, 16, Enemies, kEnemiesAir,            64, 136},  // 66
    { 121, "Rotating flame",          16, 16, Enemies, kEnemiesAir,            64, 112},  // 67
    { 118, "Jellyfish",               16, 24, Enemies, kEnemiesWater,          16, 192},  // 68
    {  55, "Treetop left",            16, 16, Pieces,  kPiecesGroundSolid,    112,  40},  // 69
    {  56, "Treetop middle",          16, 16, Pieces,  kPiecesGroundSolid,    136,  40},  // 70
    {  57, "Treetop right",           16, 16, Pieces,  kPiecesGroundSolid,    160,  40},  // 71
    {  58, "Trunk top",               16, 16, Pieces,  kPiecesGroundSolid,    136,  64},  // 72
    {  59, "Trunk",                   16, 16, Pieces,  kPiecesGroundSolid,    136,  88},  // 73
    {  -1, "Ogre boss",               28, 34, Enemies, kEnemiesMiscellaneous,  96, 192},  // 74
    {  44, "Water surface",           16, 16, Pieces,  kPiecesWater,          288,  40},  // 75
    {  45, "Foaming water",           16, 16, Pieces,  kPiecesWater,          312,  40},  // 76
    {  47, "Deep water",              16, 16, Pieces,  kPiecesWater,          288,  64},  // 77
    {  46, "Water",                   16, 16, Pieces,  kPiecesWater,          312,  64},  // 78
    {  -1, "Beast boss",              32, 32, Enemies, kEnemiesMiscellaneous, 136, 192},  // 79
    {   8, "Black block",             16, 16, Pieces,  kPiecesColors,         288, 104},  // 80
    {  60, "Dark grey block",         16, 16, Pieces,  kPiecesColors,         312, 104},  // 81
    {  61, "Light grey block",        16, 16, Pieces,  kPiecesColors,         288, 128},  // 82
    {  62, "White block",             16, 16, Pieces,  kPiecesColors,         312, 128},  // 83
    { 115, "Wasp facing left",        15, 16, Enemies, kEnemiesAir,            88, 112},  // 84
    { 102, "Grub facing right",       16, 16, Enemies, kEnemiesGround,         16,  64},  // 85
    { 104, "Snail facing right",      16, 22, Enemies, kEnemiesGround,         40,  64},  // 86
    { 106, "Hedgehog facing right",   16, 16, Enemies, kEnemiesGround,         64,  64},  // 87
    { 108, "Horn beetle facing right",16, 16, Enemies, kEnemiesGround,         88,  64},  // 88
    { 112, "Bird facing right",       16, 23, Enemies, kEnemiesAir,            16, 136},  // 89
    { 114, "Bat facing right",        16, 14, Enemies, kEnemiesAir,            40, 136},  // 90
    { 116, "Wasp facing right",       15, 16, Enemies, kEnemiesAir,            88, 136},  // 91
    {  64, "Lift",                    16, 16, Pieces,  kPiecesMiscellaneous,  112, 216},  // 92
    {  63, "Castle bridge",           16, 16, Pieces,  kPiecesCastle,         168, 168},  // 93
    {  67, "Door",                    16, 16, Pieces,  kPiecesMiscellaneous,  136, 216},  // 94
    {  66, "Crumbling block",         16, 16, Pieces,  kPiecesMiscellaneous,  136, 192},  // 95
    {  65, "Spikes",                  16, 16, Pieces,  kPiecesMiscellaneous,  136, 168},  // 96
    {  94, "Clock",                   16, 16, Pieces,  kPiecesPowerUp,         88, 128},  // 97
}};
// clang-format on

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

const std::array<TileSlot, kSlotCount>& Catalogue() {
    return kCatalogue;
}
const std::array<HeadingInfo, kHeadingCount>& Headings() {
    return kHeadings;
}
const std::array<PanelInfo, 2>& Panels() {
    return kPanels;
}

std::optional<int> TileCode(int slot) {
    if (slot < 0 || slot >= kSlotCount || kCatalogue[slot].code == kNoTileCode) {
        return std::nullopt;
    }
    return kCatalogue[slot].code;
}

std::string_view PieceName(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return {};
    }
    return kCatalogue[slot].name;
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
