/*
 * Lays a run of pieces along a drag of the left button, while the right button is passed on to the
 * single piece functions. Press sets the anchor, Move takes the corner along, and Release computes
 * the cells and writes them. Without a drag, Move records the hovered cell for the preview
 * instead. Preview and Release both build their cells with RunCells from the current rule, grid
 * and bounds.
 */
#include "editing/RunTool.h"

#include <algorithm>

#include "editing/Runs.h"
#include "editing/SinglePiece.h"
#include "editing/StatusReport.h"
#include "editing/ToolEdit.h"

namespace zmap {

namespace {

// An index outside the list falls to its nearest end: with 5 runs, 9 picks the last and -1 the
// first.
const RunRule& RuleOf(const ToolState& tools) {
    const std::span<const RunRule> runs = Runs();
    return runs[static_cast<std::size_t>(
        std::clamp<int>(tools.chosenRun, 0, static_cast<int>(runs.size()) - 1))];
}

}  // namespace

void RunTool::Press(const ToolContext& context, const PointerEvent& press) {
    if (press.buttons == kRightButton) {
        SinglePieceMove(context, press);
        return;
    }
    if (press.buttons != kLeftButton || !press.OnLevel()) {
        return;
    }
    // Both ends start on the same cell, so a click without movement asks RunCells for a run from a
    // cell to itself.
    anchor_ = *press.cell;
    corner_ = *press.cell;
    // This copy is only for Status; Preview and Release look the rule up in the tool state when
    // they run.
    run_ = context.tools.chosenRun;
}

void RunTool::Move(const ToolContext& context, const PointerEvent& move) {
    if (move.buttons == kRightButton) {
        SinglePieceMove(context, move);
        return;
    }
    // During a drag a move without a cell keeps the last corner, and the hovered cell is left as
    // it was.
    if (anchor_) {
        if (move.cell) {
            corner_ = *move.cell;
        }
        return;
    }
    // Over the scroll bars or where there is no level the shortest run shows nowhere.
    hover_ = move.OnLevel() ? move.cell : std::nullopt;
}

void RunTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!writes) {
        Cancel(context);
        return;
    }
    if (release.buttons == kRightButton) {
        if (release.cell) {
            SinglePieceRelease(context, release.buttons, *release.cell);
        }
        return;
    }
    if (release.buttons != kLeftButton || !anchor_) {
        return;
    }
    const RunRule& rule = RuleOf(context.tools);
    // The cells must be worked out before the anchor is reset, because the run starts from it. A
    // release without a cell ends at the last corner.
    const std::vector<RunCell> cells =
        RunCells(rule, *anchor_, release.cell.value_or(corner_), context.document.Grid(),
                 ToolBounds(context.SelectedArea()));
    anchor_.reset();
    Report(context.captions, RunMessage(rule, LayRun(context.document, cells)));
}

bool RunTool::Cancel(const ToolContext& /*context*/) {
    const bool active = anchor_.has_value();
    anchor_.reset();
    return active;
}

const char* RunTool::Hint() const {
    return "Drag: Lay The Run --- Click: The Shortest --- Right Click: Erase Tile --- Esc: Cancel "
           "--- Ctrl To PAN";
}

std::optional<ToolPreview> RunTool::Preview(const ToolState& tools, const Map& grid,
                                            const std::optional<CellArea>& selection,
                                            const std::optional<GridCell>& pointer) const {
    // The hovered cell outlasts the pointer's leaving the map, so the pointer must be present too
    // before a run is shown without a drag.
    if (!anchor_ && !(hover_ && pointer)) {
        return std::nullopt;
    }
    const GridCell from = anchor_ ? *anchor_ : *hover_;
    // Without a drag the hovered cell serves as both ends, which previews what a click there would
    // lay.
    const GridCell to = anchor_ ? corner_ : *hover_;
    return RunPreview(RunCells(RuleOf(tools), from, to, grid, ToolBounds(selection)), grid);
}

ToolGesture RunTool::Status() const {
    return {anchor_, corner_, run_};
}

bool RunTool::ReachesOutOfView(const ToolContext& /*context*/, int buttons,
                               int /*modifiers*/) const {
    // Only a drag with a button still held counts; hovering does not.
    return anchor_.has_value() && buttons != 0;
}

}  // namespace zmap
