#include "editing/RunTool.h"

#include <algorithm>

#include "editing/Runs.h"
#include "editing/SinglePiece.h"
#include "editing/StatusReport.h"
#include "editing/ToolEdit.h"

namespace zmap {

namespace {

const RunRule& RuleOf(const ToolState& tools) {
    const std::span<const RunRule> runs = Runs();
    return runs[static_cast<std::size_t>(
        std::clamp<int>(tools.chosenRun, 0, static_cast<int>(runs.size()) - 1))];
}

}  // namespace

void RunTool::Plan(const ToolContext& context, GridCell cell) {
    const GridCell from = anchor_.value_or(cell);
    planned_ = RunPreview(RunCells(RuleOf(context.tools), from, cell, context.document.Grid(),
                                   ToolBounds(context.SelectedArea())),
                          context.document.Grid());
}

void RunTool::Press(const ToolContext& context, const PointerEvent& press) {
    if (press.buttons == kRightButton) {
        SinglePieceMove(context, press);
        return;
    }
    if (press.buttons != kLeftButton || !press.OnLevel()) {
        return;
    }
    anchor_ = *press.cell;
    corner_ = *press.cell;
    run_ = context.tools.chosenRun;
    Plan(context, corner_);
}

void RunTool::Move(const ToolContext& context, const PointerEvent& move) {
    if (move.buttons == kRightButton) {
        SinglePieceMove(context, move);
        return;
    }
    if (!move.cell) {
        if (!anchor_) {
            planned_.reset();  // over the scroll bars the shortest run shows nowhere
        }
        return;
    }
    if (anchor_) {
        corner_ = *move.cell;
        Plan(context, corner_);
    } else if (move.OnLevel()) {
        Plan(context, *move.cell);
    } else {
        planned_.reset();
    }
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
    const std::vector<RunCell> cells =
        RunCells(rule, *anchor_, release.cell.value_or(corner_), context.document.Grid(),
                 ToolBounds(context.SelectedArea()));
    anchor_.reset();
    planned_.reset();
    Report(context.captions, RunMessage(rule, LayRun(context.document, cells)));
}

bool RunTool::Cancel(const ToolContext& /*context*/) {
    const bool active = anchor_.has_value();
    anchor_.reset();
    planned_.reset();
    return active;
}

const char* RunTool::Hint() const {
    return "Drag: Lay The Run --- Click: The Shortest --- Right Click: Erase Tile --- Esc: Cancel "
           "--- Ctrl To PAN";
}

std::optional<ToolPreview> RunTool::Preview(const ToolState& /*tools*/,
                                            const std::optional<CellArea>& /*selection*/,
                                            const std::optional<GridCell>& pointer) const {
    if (!anchor_ && !pointer) {
        return std::nullopt;
    }
    return planned_;
}

ToolGesture RunTool::Status() const {
    return {anchor_, corner_, run_};
}

bool RunTool::ReachesOutOfView(const ToolContext& /*context*/, int buttons,
                               int /*modifiers*/) const {
    return anchor_.has_value() && buttons != 0;
}

}  // namespace zmap
