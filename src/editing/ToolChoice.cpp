/*
 * Switches tools by editing the shared ToolState in place, keeping the brush tied to build mode:
 * choosing a tool clears it, and taking a block as brush also selects the build tool.
 */
#include "editing/ToolChoice.h"

namespace zmap {

void ChooseTool(ToolState& tools, int16_t tool) {
    switch (tool) {
        case kEditTool:
            tools.selectedSlot = -1;
            break;
        case kBuildTool:
        case kFillTool:
        case kRectangleTool:
            break;
        default:
            // Returning here skips the two writes below, so an unknown value keeps even the brush.
            return;
    }
    tools.currentTool = tool;
    tools.brush.reset();
}

Result UseAsBrush(ToolState& tools, const Block& block) {
    // Tested before the first write, so a refusal leaves nothing half changed.
    if (block.IsEmpty()) {
        return Result::Failure("the clipboard holds no block of cells");
    }
    tools.currentTool = kBuildTool;
    tools.brush = block;
    return Result::Success();
}

bool PutBrushAway(ToolState& tools) {
    if (!tools.brush) {
        return false;
    }
    tools.brush.reset();
    return true;
}

std::string ToolName(const ToolState& tools) {
    switch (tools.currentTool) {
        case kEditTool:
            return "Edit";
        case kFillTool:
            return "Fill";
        case kRectangleTool:
            return "Rectangle";
        default:
            return tools.brush ? "Stamp" : "Build";
    }
}

}  // namespace zmap
