#pragma once

#include <cstdint>
#include <string>

namespace zmap {

inline constexpr int16_t kBuildTool = 0;
inline constexpr int16_t kEditTool = 1;

// The active tool and the palette's selection. SelectedSlot is -1 when no slot is selected
// (after edit mode is chosen).
struct ToolState {
    int16_t currentTool = kBuildTool;
    int16_t selectedSlot = 0;

    bool InBuildMode() const { return currentTool != kEditTool; }
};

// The captions of the status line that input changes: the hint (Lbl_Status) and the pointer's
// cell (Lbl_XYPos).
struct StatusCaptions {
    std::string status;
    std::string xyPos;
};

// The texts of the option panel that the logic reads.
struct OptionTexts {
    std::string background = "White";   // Drop_MapBGColor
    std::string calcName = "untitled";  // Txt_MapName, the on-calculator variable name
};

}  // namespace zmap
