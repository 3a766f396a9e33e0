#include "editing/StampTool.h"

#include "editing/BuildTool.h"
#include "editing/ButtonPiece.h"
#include "editing/SinglePiece.h"
#include "editing/StatusReport.h"
#include "editing/StrokeLine.h"

namespace zmap {

void StampTool::StrokeTo(const ToolContext& context, const PointerEvent& event) {
    if (!event.cell || !context.tools.brush) {
        return;
    }
    const GridCell here = *event.cell;
    if (event.buttons == kRightButton) {
        EraseAlong(context, here, event.strokeEnd);
        return;
    }
    if (event.modifiers != kShiftKey) {
        return;
    }
    // A Shift stroke with the brush is a step of its own, until Shift goes up.
    context.document.BeginStep("Stamp");
    if (!event.strokeEnd) {
        stroke_ = StampStroke{};
        strokeCells_ = 0;
    }
    const std::vector<GridCell> line =
        event.strokeEnd ? CellsOnLine(*event.strokeEnd, here) : std::vector<GridCell>{here};
    strokeCells_ +=
        StampAlong(context.document, *context.tools.brush, stroke_, line, context.SelectedArea());
    Report(context.captions, StampedMessage(strokeCells_));
    if (context.pointer != nullptr) {
        context.pointer->strokeEnd = here;
    }
}

void StampTool::Press(const ToolContext& context, const PointerEvent& press) {
    StrokeTo(context, press);
}

void StampTool::Move(const ToolContext& context, const PointerEvent& move) {
    StrokeTo(context, move);
}

void StampTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!writes || !release.cell || !context.tools.brush) {
        return;
    }
    const GridCell here = *release.cell;
    if (!Places(release.buttons)) {
        SinglePieceRelease(context, release.buttons, here);
        return;
    }
    const std::optional<CellArea> selection = context.SelectedArea();
    if (context.pointer != nullptr && context.pointer->strokeEnd) {
        // The release ends a Shift stroke dragged with the button held: its cell belongs to the
        // stroke, which stamps nothing over its own stamps and counts as a whole.
        strokeCells_ +=
            StampAlong(context.document, *context.tools.brush, stroke_, {here}, selection);
        Report(context.captions, StampedMessage(strokeCells_));
        return;
    }
    if (!release.OnLevel()) {
        return;  // a click over no cell of the level stamps nothing
    }
    const int changed = StampOnce(context.document, *context.tools.brush, here, selection);
    Report(context.captions, StampedMessage(changed));
}

const char* StampTool::Hint() const {
    return kMapHint;
}

std::optional<ToolPreview> StampTool::Preview(const ToolState& tools, const Map& /*grid*/,
                                              const std::optional<CellArea>& selection,
                                              const std::optional<GridCell>& pointer) const {
    if (!tools.brush || !pointer) {
        return std::nullopt;
    }
    return StampPreview(*tools.brush, *pointer, selection);
}

bool StampTool::ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const {
    return buttons == 0 && modifiers == kShiftKey && context.document.StepIsOpen();
}

}  // namespace zmap
