#pragma once

#include <cstdint>

namespace zmap {

inline constexpr int16_t kBuildTool = 0;
inline constexpr int16_t kEditTool = 1;

// The active tool and the palette's selection. SelectedSlot is -1 when no slot is selected
// (after edit mode is chosen).
struct ToolState {
    int16_t currentTool = kBuildTool;
    int16_t selectedSlot = 0;

    bool InBuildMode() const { return currentTool != kEditTool; }

    friend bool operator==(const ToolState&, const ToolState&) = default;
};

}  // namespace zmap
