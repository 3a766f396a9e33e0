#pragma once

#include <cstdint>
#include <optional>

#include "editing/MapTool.h"

namespace zmap {

// The report of a tool that writes the palette's piece when none is chosen.
inline constexpr const char* kChooseAPiece = "Choose a piece in the palette first.";

// Whether the button places: the left and the middle one.
inline bool Places(int buttons) {
    return buttons == kLeftButton || buttons == kMiddleButton;
}

// The piece a button of the fill and rectangle tools writes: the palette's for the buttons that
// place, empty for the right one; nothing when the palette has none selected or for another
// button.
std::optional<int16_t> PieceOfButton(const ToolState& tools, int buttons);

}  // namespace zmap
