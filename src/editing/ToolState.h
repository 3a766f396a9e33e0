#pragma once

#include <cstdint>
#include <optional>

#include "model/Block.h"

namespace zmap {

inline constexpr int16_t kBuildTool = 0;
inline constexpr int16_t kEditTool = 1;
// The tools without a button of their own; they place the palette's piece as build mode does.
inline constexpr int16_t kFillTool = 2;
inline constexpr int16_t kRectangleTool = 3;

// The active tool and the palette's selection. SelectedSlot is -1 when no slot is selected
// (after edit mode is chosen). Brush: the clipboard block that build mode stamps instead of
// the single piece, while there is one.
struct ToolState {
    int16_t currentTool = kBuildTool;
    int16_t selectedSlot = 0;
    std::optional<Block> brush = std::nullopt;

    bool InBuildMode() const { return currentTool != kEditTool; }
    bool StampsBrush() const { return currentTool == kBuildTool && brush.has_value(); }

    friend bool operator==(const ToolState&, const ToolState&) = default;
};

}  // namespace zmap
