/*
 * Ties each palette slot, the number a map cell holds in memory, to the tile code behind the
 * number written in map files, and answers lookups in both directions from one constant table.
 * Writing goes from slot to code: MapTextOf passes each cell to StoredCellValue, which asks
 * TileCode and adds 1, leaving 0 for empty. Reading goes back: ParseMapText subtracts 1 and
 * SlotOfCode searches the table. The round trip loses detail, because slots 41 and 80 share code 8
 * and slots 56, 74 and 79 have no code. A slot is nothing but a row's position, so moving a row
 * changes what cells and slot constants refer to.
 */
#include "model/TileCatalogue.h"

#include <cstdlib>

namespace zmap {

namespace {

using enum Heading;

// One aligned row per slot, so the table reads as a table.
// clang-format off
constexpr std::array<TileSlot, kSlotCount> kCatalogue{{
    {   0, "Earth",                    16, 16, PiecesGroundSolid},  // 0
    {   4, "Brick",                    16, 16, PiecesGroundSolid},  // 1
    {   5, "Hard block",               16, 16, PiecesGroundSolid},  // 2
    {  33, "Ledge left",               16, 16, PiecesGroundSolid},  // 3
    {  34, "Ledge middle",             16, 16, PiecesGroundSolid},  // 4
    {  35, "Ledge right",              16, 16, PiecesGroundSolid},  // 5
    {  36, "Ledge column",             16, 16, PiecesGroundSolid},  // 6
    {  41, "Cobblestone",              16, 16, PiecesGroundSolid},  // 7
    {  38, "Ice block",                16, 16, PiecesGroundSolid},  // 8
    {  39, "Crate",                    16, 16, PiecesGroundSolid},  // 9
    {  89, "Coin",                     16, 16, PiecesPowerUp},  // 10
    {  91, "Fire power",               16, 16, PiecesPowerUp},  // 11
    {  92, "Star",                     16, 16, PiecesPowerUp},  // 12
    {  90, "Growth potion",            16, 16, PiecesPowerUp},  // 13
    {  93, "Heart",                    16, 16, PiecesPowerUp},  // 14
    {   1, "Bonus block",              16, 16, PiecesPowerUp},  // 15
    {  42, "Hidden bonus block",       16, 16, PiecesPowerUp},  // 16
    {  23, "Pipe top left",            16, 16, PiecesPipes},  // 17
    {  24, "Pipe top right",           16, 16, PiecesPipes},  // 18
    {  25, "Pipe left",                16, 16, PiecesPipes},  // 19
    {  26, "Pipe right",               16, 16, PiecesPipes},  // 20
    {  27, "Side pipe mouth top",      16, 16, PiecesPipes},  // 21
    {  28, "Side pipe mouth bottom",   16, 16, PiecesPipes},  // 22
    {  29, "Side pipe top",            16, 16, PiecesPipes},  // 23
    {  30, "Side pipe bottom",         16, 16, PiecesPipes},  // 24
    {  31, "Side pipe joint top",      16, 16, PiecesPipes},  // 25
    {  32, "Side pipe joint bottom",   16, 16, PiecesPipes},  // 26
    {  19, "Cloud left",               16, 16, PiecesMiscellaneous},  // 27
    {  20, "Cloud middle",             16, 16, PiecesMiscellaneous},  // 28
    {  21, "Cloud right",              16, 16, PiecesMiscellaneous},  // 29
    {  22, "Small cloud",              16, 16, PiecesMiscellaneous},  // 30
    {  15, "Bush left",                16, 16, PiecesMiscellaneous},  // 31
    {  16, "Bush middle",              16, 16, PiecesMiscellaneous},  // 32
    {  17, "Bush right",               16, 16, PiecesMiscellaneous},  // 33
    {  18, "Fence",                    16, 16, PiecesMiscellaneous},  // 34
    {  43, "Grass",                    16, 16, PiecesGroundSolid},  // 35
    {   6, "Battlement",               16, 16, PiecesCastle},  // 36
    {   7, "Castle wall",              16, 16, PiecesCastle},  // 37
    {  10, "Castle window",            16, 16, PiecesCastle},  // 38
    {  11, "Tower roof",               16, 16, PiecesCastle},  // 39
    {   9, "Gate arch",                16, 16, PiecesCastle},  // 40
    {   8, "Gate doorway",             16, 16, PiecesCastle},  // 41
    {  13, "Wall torch",               16, 16, PiecesCastle},  // 42
    {  14, "Inner wall",               16, 16, PiecesCastle},  // 43
    {  12, "Portcullis",               16, 16, PiecesCastle},  // 44
    {  37, "Goal flag",                16, 17, PiecesCastle},  // 45
    {  40, "Lava",                     16, 16, PiecesCastle},  // 46
    {   2, "Coin brick",               16, 16, PiecesPowerUp},  // 47
    {   3, "Used block",               16, 16, PiecesGroundSolid},  // 48
    {  49, "Vine top",                 16, 16, PiecesMiscellaneous},  // 49
    { 120, "Cannon",                   16, 16, EnemiesMiscellaneous},  // 50
    {  50, "Vine",                     16, 16, PiecesMiscellaneous},  // 51
    {  51, "Springboard",              16, 16, PiecesMiscellaneous},  // 52
    {  52, "Ladder",                   16, 16, PiecesMiscellaneous},  // 53
    { 119, "Fish",                     15, 16, EnemiesWater},  // 54
    {  48, "Signpost",                 16, 16, PiecesMiscellaneous},  // 55
    {  -1, "Start marker",             16, 16, PiecesMiscellaneous},  // 56
    { 101, "Grub facing left",         16, 16, EnemiesGround},  // 57
    { 103, "Snail facing left",        16, 22, EnemiesGround},  // 58
    { 110, "Biting plant",             16, 22, EnemiesGround},  // 59
    { 105, "Hedgehog facing left",     16, 16, EnemiesGround},  // 60
    { 107, "Horn beetle facing left",  16, 16, EnemiesGround},  // 61
    { 109, "Cactus brute",             16, 24, EnemiesGround},  // 62
    { 111, "Bird facing left",         16, 23, EnemiesAir},  // 63
    { 117, "Spider",                   16, 24, EnemiesAir},  // 64
    { 113, "Bat facing left",          16, 14, EnemiesAir},  // 65
    {  53, "Floating mine",            16, 16, EnemiesAir},  // 66
    { 121, "Rotating flame",           16, 16, EnemiesAir},  // 67
    { 118, "Jellyfish",                16, 24, EnemiesWater},  // 68
    {  55, "Treetop left",             16, 16, PiecesGroundSolid},  // 69
    {  56, "Treetop middle",           16, 16, PiecesGroundSolid},  // 70
    {  57, "Treetop right",            16, 16, PiecesGroundSolid},  // 71
    {  58, "Trunk top",                16, 16, PiecesGroundSolid},  // 72
    {  59, "Trunk",                    16, 16, PiecesGroundSolid},  // 73
    {  -1, "Ogre boss",                28, 34, EnemiesMiscellaneous},  // 74
    {  44, "Water surface",            16, 16, PiecesWater},  // 75
    {  45, "Foaming water",            16, 16, PiecesWater},  // 76
    {  47, "Deep water",               16, 16, PiecesWater},  // 77
    {  46, "Water",                    16, 16, PiecesWater},  // 78
    {  -1, "Beast boss",               32, 32, EnemiesMiscellaneous},  // 79
    {   8, "Black block",              16, 16, PiecesColors},  // 80
    {  60, "Dark grey block",          16, 16, PiecesColors},  // 81
    {  61, "Light grey block",         16, 16, PiecesColors},  // 82
    {  62, "White block",              16, 16, PiecesColors},  // 83
    { 115, "Wasp facing left",         15, 16, EnemiesAir},  // 84
    { 102, "Grub facing right",        16, 16, EnemiesGround},  // 85
    { 104, "Snail facing right",       16, 22, EnemiesGround},  // 86
    { 106, "Hedgehog facing right",    16, 16, EnemiesGround},  // 87
    { 108, "Horn beetle facing right", 16, 16, EnemiesGround},  // 88
    { 112, "Bird facing right",        16, 23, EnemiesAir},  // 89
    { 114, "Bat facing right",         16, 14, EnemiesAir},  // 90
    { 116, "Wasp facing right",        15, 16, EnemiesAir},  // 91
    {  64, "Lift",                     16, 16, PiecesMiscellaneous},  // 92
    {  63, "Castle bridge",            16, 16, PiecesCastle},  // 93
    {  67, "Door",                     16, 16, PiecesMiscellaneous},  // 94
    {  66, "Crumbling block",          16, 16, PiecesMiscellaneous},  // 95
    {  65, "Spikes",                   16, 16, PiecesMiscellaneous},  // 96
    {  94, "Clock",                    16, 16, PiecesPowerUp},  // 97
}};
// clang-format on

constexpr std::array<std::string_view, kHeadingCount> kHeadingNames{{
    "Ground \\ Solid",  // PiecesGroundSolid
    "Water",            // PiecesWater
    "Power Up",         // PiecesPowerUp
    "Pipes",            // PiecesPipes
    "Colors",           // PiecesColors
    "Miscellaneous",    // PiecesMiscellaneous
    "Castle",           // PiecesCastle
    "Ground",           // EnemiesGround
    "Air",              // EnemiesAir
    "Water",            // EnemiesWater
    "Miscellaneous",    // EnemiesMiscellaneous
}};

}  // namespace

// Returns the table itself rather than a copy, so references and name views taken from it stay
// valid until the program ends. LoadPicturesFrom depends on the sizes as well as the order: slot
// 45 is 16 x 17, and its picture is refused at any other size. The array length is fixed by
// kSlotCount, so a table with too few rows would still compile, its tail filled with nameless
// entries of code 0.
const std::array<TileSlot, kSlotCount>& Catalogue() {
    return kCatalogue;
}
// Names are matched to headings purely by position, so kHeadingNames has to keep the order of the
// enum. "Water" and "Miscellaneous" each occur twice, once per panel, so a name alone does not
// identify a group.
std::string_view HeadingName(Heading heading) {
    // The unsigned conversion turns a negative value into a huge index, so the one upper bound
    // test below covers both ends.
    const auto index = static_cast<std::size_t>(heading);
    return index < kHeadingNames.size() ? kHeadingNames[index] : std::string_view{};
}

// Code 0 is a real code, that of slot 0, so callers must test whether a value is present and not
// whether it is nonzero.
std::optional<int> TileCode(int slot) {
    // The range tests have to come before the table access: an empty cell arrives here as -1 and
    // would otherwise index in front of the array.
    if (slot < 0 || slot >= kSlotCount || kCatalogue[slot].code == kNoTileCode) {
        return std::nullopt;
    }
    return kCatalogue[slot].code;
}

// Independent of the tile code: slot 56 has a name here although TileCode returns nothing for it.
std::string_view PieceName(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return {};
    }
    return kCatalogue[slot].name;
}

// Turns a stored value, already reduced by 1, into a slot. A file value of 2 arrives as code 1 and
// gives slot 15; a file value of -7 arrives as -8, is looked up as 8 and gives slot 41.
int16_t SlotOfCode(int16_t code) {
    // Empty must be caught before the sign is dropped. Its absolute value is 1, the code of slot
    // 15, so without this test each empty cell of a file would load as a bonus block.
    if (code == -1) {
        return -1;
    }
    // The slots' tags are canonical decimal text, so comparing the text of the code's absolute
    // value with a tag is comparing the numbers. Widen first: -32768 has no 16-bit negation.
    const int wanted = std::abs(static_cast<int>(code));
    // The ascending order decides between slots that share a code. A cell holding slot 80 is
    // written as 9, comes back as code 8 and stops at slot 41, so it changes slot across a save
    // and load.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The wanted number is never negative, so rows marked kNoTileCode cannot match.
        if (kCatalogue[slot].code == wanted) {
            return static_cast<int16_t>(slot);
        }
    }
    // An unknown code is not reported as an error. A file value of 55 means code 54, which no row
    // carries, so the cell loads as empty and the next save writes 0 in its place.
    return -1;
}

// The result stays within 0 to 122, since the highest code in the table is 121; AppendValue in
// MapText.cpp relies on that range for its small buffer and for having no sign to write.
int StoredCellValue(int16_t cell) {
    const std::optional<int> code = TileCode(cell);
    // The condition tests presence, not value: slot 0 has code 0 and is stored as 1, which keeps 0
    // free for empty cells.
    return code ? *code + 1 : 0;
}

}  // namespace zmap
