#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "editing/ToolState.h"
#include "model/TileCatalogue.h"

namespace zmap {

// Where the window shows the palette: its two panels, the groups' headings in them and every
// slot's place. The catalogue (model/TileCatalogue.h) says what the pieces are; this says where
// they sit.
enum class Panel { Pieces, Enemies };

// A panel: its frame's object name and caption, at its place in the main window's client area.
struct PanelPlace {
    Panel panel;
    std::string_view objectName;
    std::string_view caption;
    int x, y, width, height;
};

// A group's red underlined caption, relative to its panel's top-left corner.
struct HeadingPlace {
    Heading heading;
    Panel panel;
    std::string_view caption;
    int x, y;
};

// A slot's panel and its place in it, relative to the panel's top-left corner.
struct SlotPlace {
    Panel panel;
    int x, y;
};

const std::array<PanelPlace, 2>& PanelPlaces();
const std::array<HeadingPlace, kHeadingCount>& HeadingPlaces();
// Slot i is entry i.
const std::array<SlotPlace, kSlotCount>& SlotPlaces();

// A box relative to the panel that holds the slot.
struct PaletteBox {
    int x, y, width, height;
    friend bool operator==(const PaletteBox&, const PaletteBox&) = default;
};

// Where slot `slot` is shown: at its place, at its picture's size, or 2 pixels wider and higher
// (a 1-pixel border each side) when selected. An index outside 0..97 gives an empty box at 0,0.
PaletteBox SlotBox(int slot, bool selected);

// The ring behind the selected slot (Sel): 2 pixels up and left of the slot's bordered box and
// 4 pixels larger, so it sticks out by 2 pixels on every side. Nothing while no slot is
// selected.
std::optional<PaletteBox> RingBox(const ToolState& tools);

}  // namespace zmap
