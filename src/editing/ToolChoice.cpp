/*
 * Moves the tool state from one tool to another and keeps the brush tied to the stamp tool.
 * UseAsBrush sets the two together, while ChooseTool and PutBrushAway clear the brush. ChangeTool
 * and ChooseRun cancel the active tool's gesture before they switch, because ToolSet finds the
 * tool by currentTool and would find the new one afterwards.
 */
#include "editing/ToolChoice.h"

#include "editing/Runs.h"

namespace zmap {

void ChooseTool(ToolState& tools, Tool tool) {
    if (tool == Tool::Stamp) {
        return;
    }
    tools.SwitchTo(tool);
    tools.brush.reset();
}

void ChangeTool(ToolState& tools, const ToolSet& set, const ToolContext& context, Tool tool) {
    set.Active(tools).Cancel(context);
    ChooseTool(tools, tool);
}

void ChooseRun(ToolState& tools, const ToolSet& set, const ToolContext& context, int run) {
    // Checked before anything is cancelled, so an index of -1 or Runs().size() leaves even a
    // gesture in progress alone.
    if (run < 0 || run >= static_cast<int>(Runs().size())) {
        return;
    }
    if (tools.currentTool != Tool::Run) {
        ChangeTool(tools, set, context, Tool::Run);
    } else {
        set.Active(tools).Cancel(context);
    }
    tools.chosenRun = static_cast<int16_t>(run);
}

Result UseAsBrush(ToolState& tools, const Block& block) {
    if (block.IsEmpty()) {
        return Result::Failure("the clipboard holds no block of cells");
    }
    // Coming from edit mode, SwitchTo also restores the piece: slot 5 became -1 there and is 5
    // again here, ready for when the brush is put away.
    tools.SwitchTo(Tool::Stamp);
    tools.brush = block;
    return Result::Success();
}

std::string BrushReport(const Block& block) {
    return "Brush: " + std::to_string(block.columns) + " \xc3\x97 " + std::to_string(block.rows) +
           " cells. Click: Stamp --- Shift: Stamp Along --- Esc: Single Piece";
}

bool PutBrushAway(ToolState& tools) {
    if (!tools.brush) {
        return false;
    }
    tools.brush.reset();
    if (tools.currentTool == Tool::Stamp) {
        tools.currentTool = Tool::Build;
    }
    return true;
}

bool CancelToolGesture(ToolState& tools, const ToolSet& set, const ToolContext& context) {
    MapTool& active = set.Active(tools);
    // One call does one thing: while a gesture is active the brush stays, and a further call puts
    // it away.
    if (active.Status().Active()) {
        active.Cancel(context);
        return true;
    }
    return PutBrushAway(tools);
}

std::string ToolName(const ToolState& tools) {
    return RowOf(tools.currentTool).name;
}

std::optional<ToolPreview> ToolPreviewOf(const ToolState& tools, const ToolSet& set,
                                         const Map& grid, const std::optional<CellArea>& selection,
                                         const std::optional<GridCell>& pointer) {
    return set.Active(tools).Preview(tools, grid, selection, pointer);
}

}  // namespace zmap
