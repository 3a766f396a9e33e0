#pragma once

#include <cstdint>
#include <optional>

#include "editing/Tool.h"
#include "model/Block.h"

namespace zmap {

// The active tool and the palette's selection. SelectedSlot is -1 when no slot is selected
// (after edit mode is chosen). Brush: the block that the stamp tool writes; it is there exactly
// while the stamp tool is active.
struct ToolState {
    Tool currentTool = Tool::Build;
    int16_t selectedSlot = 0;
    std::optional<Block> brush = std::nullopt;

    bool InBuildMode() const { return currentTool != Tool::Edit; }
    bool StampsBrush() const { return currentTool == Tool::Stamp && brush.has_value(); }

    friend bool operator==(const ToolState&, const ToolState&) = default;
};

}  // namespace zmap
