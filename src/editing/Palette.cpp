/*
 * Decides which palette slots can be chosen and applies clicks on the palette and the tool buttons
 * to the shared tool state. IsSelectable is the gate the selection passes through: SelectSlot
 * ignores a slot that fails it, HasSelection tests the stored slot again, and HoverHint words its
 * refusal by it. The zoom buttons change the view instead and leave tool and brush alone.
 */
#include "editing/Palette.h"

#include "editing/ZoomCommands.h"
#include "model/TileCatalogue.h"

namespace zmap {

bool IsSelectable(int slot) {
    return TileCode(slot).has_value();
}

bool HasSelection(const ToolState& tools) {
    return IsSelectable(tools.selectedSlot);
}

void SelectSlot(ToolState& tools, int slot) {
    if (!IsSelectable(slot)) {
        return;
    }
    // Choosing a piece means building with it, so edit mode and the stamp give way; the fill
    // and rectangle tools stay, with the new piece.
    if (tools.currentTool == Tool::Edit || tools.currentTool == Tool::Stamp) {
        tools.currentTool = Tool::Build;
    }
    // The narrowing cast is reached only by slots that passed the check above.
    tools.selectedSlot = static_cast<int16_t>(slot);
    tools.brush.reset();  // a palette click puts the clipboard brush away
}

void ToolClick(ToolState& tools, ViewState& view, Dialogs& dialogs, int index, bool shift) {
    switch (index) {
        case 0:
            tools.SwitchTo(Tool::Build);  // with the piece chosen before edit mode
            tools.brush.reset();
            break;
        case 1:
            tools.SwitchTo(Tool::Edit);
            tools.brush.reset();
            break;
        case 2:
        case 3: {
            const int steps = shift ? 4 : 1;
            // One signed step count serves both buttons: Shift with button 3 gives -4, a plain
            // click on button 2 gives 1.
            ZoomStep(view, dialogs, index == 2 ? steps : -steps);
            break;
        }
        default:
            break;
    }
}

std::optional<std::string> HoverHint(HoverTarget target, int slot) {
    switch (target) {
        case HoverTarget::Tile:
            // The range test comes first so that an index which is no slot, such as the default
            // -1, gets the general hint instead of the refusal.
            if (slot >= 0 && slot < kSlotCount && !IsSelectable(slot)) {
                return "This Tile Has No In-Game Code And Cannot Be Used";
            }
            return "Click To Select This Tile";
        case HoverTarget::BuildTool:
            return "Build Map Mode: Place \\ Erase Tile-At-A-Time";
        case HoverTarget::EditTool:
            return "Edit Mode: Select, Move, & Mass Modify Tiles";
        case HoverTarget::ZoomInTool:
            return "Zoom In 1/16th (6.25%) --- Hold SHIFT To Zoom In 4/16ths (25%)";
        case HoverTarget::ZoomOutTool:
            return "Zoom Out 1/16th (6.25%) --- Hold SHIFT To Zoom Out 4/16ths (25%)";
        case HoverTarget::MapNameBox:
            return "Set The On-calc Variable Name";
        case HoverTarget::TimeBox:
            return "Set The Time Allowed To Pass The Level (Default: 400)";
        case HoverTarget::FrameBackground:
            return "";
    }
    // Reached only by a value that is none of the enumerators; no text at all differs from the
    // empty text, which clears the caption.
    return std::nullopt;
}

}  // namespace zmap
