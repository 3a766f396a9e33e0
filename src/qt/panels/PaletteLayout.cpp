/*
 * Holds the fixed places of the palette's panels, headings and slots as compile-time tables and
 * works out the boxes for a slot and for the ring round the selected one. SlotBox joins the place
 * from the slot table with the picture's size from the catalogue, both read at the same index, and
 * RingBox builds on its result. Headings and slots are placed relative to their panel, so a panel
 * can be moved without touching the other two tables.
 */
#include "qt/panels/PaletteLayout.h"

#include <cstddef>

#include "editing/Palette.h"

namespace zmap {

namespace {

// Both panels start at y 304 and are 249 high, so they end at 553. Pieces covers x 8 to 352, which
// leaves 7 pixels before Enemies at 360.
constexpr std::array<PanelPlace, 2> kPanels{{
    {Panel::Pieces, "Frm_Pieces", "Peices:", 8, 304, 345, 249},
    {Panel::Enemies, "Frm_Enemies", "Enemies:", 360, 304, 185, 249},
}};

// Each group's first row of slots lies 16 pixels below its heading: the headings at y 24 go with
// slots at y 40, those at 88 with slots at 104. A heading moved here needs its slots moved in the
// slot table too, as nothing ties the two together.
constexpr std::array<HeadingPlace, kHeadingCount> kHeadings{{
    {Heading::PiecesGroundSolid, Panel::Pieces, "Ground \\ Solid:", 16, 24},
    {Heading::PiecesWater, Panel::Pieces, "Water:", 288, 24},
    {Heading::PiecesPowerUp, Panel::Pieces, "Power Up:", 16, 88},
    {Heading::PiecesPipes, Panel::Pieces, "Pipes:", 160, 88},
    {Heading::PiecesColors, Panel::Pieces, "Colors:", 288, 88},
    {Heading::PiecesMiscellaneous, Panel::Pieces, "Miscellaneous:", 16, 152},
    {Heading::PiecesCastle, Panel::Pieces, "Castle:", 168, 152},
    {Heading::EnemiesGround, Panel::Enemies, "Ground:", 16, 24},
    {Heading::EnemiesAir, Panel::Enemies, "Air:", 16, 96},
    {Heading::EnemiesWater, Panel::Enemies, "Water:", 16, 176},
    {Heading::EnemiesMiscellaneous, Panel::Enemies, "Miscellaneous:", 72, 176},
}};

using enum Panel;

// One aligned row per slot, so the table reads as a table.
// clang-format off
constexpr std::array<SlotPlace, kSlotCount> kSlots{{
    {Pieces,  16,  40},  // 0
    {Pieces,  40,  40},  // 1
    {Pieces,  64,  40},  // 2
    {Pieces, 184,  40},  // 3
    {Pieces, 208,  40},  // 4
    {Pieces, 232,  40},  // 5
    {Pieces, 208,  64},  // 6
    {Pieces,  16,  64},  // 7
    {Pieces,  40,  64},  // 8
    {Pieces,  64,  64},  // 9
    {Pieces,  16, 104},  // 10
    {Pieces,  40, 104},  // 11
    {Pieces,  16, 128},  // 12
    {Pieces,  40, 128},  // 13
    {Pieces,  64, 128},  // 14
    {Pieces,  64, 104},  // 15
    {Pieces, 112, 104},  // 16
    {Pieces, 232, 104},  // 17
    {Pieces, 256, 104},  // 18
    {Pieces, 232, 128},  // 19
    {Pieces, 256, 128},  // 20
    {Pieces, 160, 104},  // 21
    {Pieces, 160, 128},  // 22
    {Pieces, 184, 104},  // 23
    {Pieces, 184, 128},  // 24
    {Pieces, 208, 104},  // 25
    {Pieces, 208, 128},  // 26
    {Pieces,  16, 168},  // 27
    {Pieces,  40, 168},  // 28
    {Pieces,  64, 168},  // 29
    {Pieces,  88, 168},  // 30
    {Pieces,  16, 192},  // 31
    {Pieces,  40, 192},  // 32
    {Pieces,  64, 192},  // 33
    {Pieces,  88, 192},  // 34
    {Pieces,  88,  40},  // 35
    {Pieces, 192, 168},  // 36
    {Pieces, 216, 168},  // 37
    {Pieces, 240, 168},  // 38
    {Pieces, 264, 168},  // 39
    {Pieces, 168, 192},  // 40
    {Pieces, 192, 192},  // 41
    {Pieces, 216, 192},  // 42
    {Pieces, 240, 192},  // 43
    {Pieces, 264, 192},  // 44
    {Pieces, 288, 168},  // 45
    {Pieces, 288, 192},  // 46
    {Pieces,  88, 104},  // 47
    {Pieces,  88,  64},  // 48
    {Pieces,  16, 216},  // 49
    {Enemies,  72, 192},  // 50
    {Pieces,  40, 216},  // 51
    {Pieces,  64, 216},  // 52
    {Pieces,  88, 216},  // 53
    {Enemies,  40, 192},  // 54
    {Pieces, 112, 168},  // 55
    {Pieces, 112, 192},  // 56
    {Enemies,  16,  40},  // 57
    {Enemies,  40,  40},  // 58
    {Enemies, 136,  40},  // 59
    {Enemies,  64,  40},  // 60
    {Enemies,  88,  40},  // 61
    {Enemies, 112,  40},  // 62
    {Enemies,  16, 112},  // 63
    {Enemies, 112, 112},  // 64
    {Enemies,  40, 112},  // 65
    {Enemies,  64, 136},  // 66
    {Enemies,  64, 112},  // 67
    {Enemies,  16, 192},  // 68
    {Pieces, 112,  40},  // 69
    {Pieces, 136,  40},  // 70
    {Pieces, 160,  40},  // 71
    {Pieces, 136,  64},  // 72
    {Pieces, 136,  88},  // 73
    {Enemies,  96, 192},  // 74
    {Pieces, 288,  40},  // 75
    {Pieces, 312,  40},  // 76
    {Pieces, 288,  64},  // 77
    {Pieces, 312,  64},  // 78
    {Enemies, 136, 192},  // 79
    {Pieces, 288, 104},  // 80
    {Pieces, 312, 104},  // 81
    {Pieces, 288, 128},  // 82
    {Pieces, 312, 128},  // 83
    {Enemies,  88, 112},  // 84
    {Enemies,  16,  64},  // 85
    {Enemies,  40,  64},  // 86
    {Enemies,  64,  64},  // 87
    {Enemies,  88,  64},  // 88
    {Enemies,  16, 136},  // 89
    {Enemies,  40, 136},  // 90
    {Enemies,  88, 136},  // 91
    {Pieces, 112, 216},  // 92
    {Pieces, 168, 168},  // 93
    {Pieces, 136, 216},  // 94
    {Pieces, 136, 192},  // 95
    {Pieces, 136, 168},  // 96
    {Pieces,  88, 128},  // 97
}};
// clang-format on

}  // namespace

// These accessors return references to constants with static storage, which stay valid for the
// whole run.
const std::array<PanelPlace, 2>& PanelPlaces() {
    return kPanels;
}

const std::array<HeadingPlace, kHeadingCount>& HeadingPlaces() {
    return kHeadings;
}

// A row's index is the slot number, not its order on screen: slot 69 at (112, 40) stands right
// beside slot 35 at (88, 40). The rows must not be reordered, since SlotBox reads the catalogue at
// the same index.
const std::array<SlotPlace, kSlotCount>& SlotPlaces() {
    return kSlots;
}

// With a picture of 16 by 16, slot 0 gives {16, 40, 16, 16}, and {16, 40, 18, 18} when selected.
// The top-left corner does not move; the box grows to the right and down.
PaletteBox SlotBox(int slot, bool selected) {
    // Tested before the conversion to size_t, which would turn -1 into a huge index.
    if (slot < 0 || slot >= kSlotCount) {
        return {0, 0, 0, 0};
    }
    const auto index = static_cast<std::size_t>(slot);
    const TileSlot& tile = Catalogue()[index];
    const SlotPlace& place = kSlots[index];
    const int border = selected ? 2 : 0;
    return {place.x, place.y, tile.width + border, tile.height + border};
}

// Slot 0 with a 16 by 16 picture has the selected box {16, 40, 18, 18}, which gives the ring {14,
// 38, 22, 22}: it covers x 14 to 35 around the box's 16 to 33.
std::optional<PaletteBox> RingBox(const ToolState& tools) {
    if (!HasChosenPiece(tools)) {
        return std::nullopt;
    }
    // A slot out of range would come back as the empty box and make a ring of {-2, -2, 4, 4}, so a
    // caller that goes on to use the slot as an index checks it itself.
    const PaletteBox box = SlotBox(tools.selectedSlot, true);
    return PaletteBox{box.x - 2, box.y - 2, box.width + 4, box.height + 4};
}

}  // namespace zmap
