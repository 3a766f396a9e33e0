#pragma once

#include <cstdint>
#include <optional>

#include "editing/Tool.h"
#include "model/Block.h"

namespace zmap {

// The active tool and the palette's selection. SelectedSlot is -1 when no slot is selected
// (in edit mode, which drops it). Brush: the block that the stamp tool writes; it is there
// exactly while the stamp tool is active. SlotBeforeEdit: the piece chosen when edit mode was,
// which leaving edit mode gives back. ChosenRun: what the run tool lays.
struct ToolState {
    Tool currentTool = Tool::Build;
    int16_t selectedSlot = 0;
    std::optional<Block> brush = std::nullopt;
    int16_t slotBeforeEdit = -1;
    int16_t chosenRun = 0;  // the run tool's run, a row of editing/Runs.h

    bool InBuildMode() const { return currentTool != Tool::Edit; }
    bool StampsBrush() const { return currentTool == Tool::Stamp && brush.has_value(); }

    // Makes tool the active one: edit mode drops the palette's selection and keeps it, any
    // other tool after edit mode builds with the piece chosen before it.
    void SwitchTo(Tool tool) {
        if (tool == Tool::Edit) {
            if (currentTool != Tool::Edit) {
                slotBeforeEdit = selectedSlot;
            }
            selectedSlot = -1;
        } else if (currentTool == Tool::Edit && selectedSlot == -1) {
            selectedSlot = slotBeforeEdit;
        }
        currentTool = tool;
    }

    friend bool operator==(const ToolState&, const ToolState&) = default;
};

}  // namespace zmap
