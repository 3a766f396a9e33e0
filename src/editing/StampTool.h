#pragma once

#include "editing/MapTool.h"
#include "editing/Stamp.h"

namespace zmap {

// The stamp tool: the brush (ToolState::brush, a block of cells) is written where build mode
// would write the piece (editing/Stamp.h). A click stamps it once, Shift stamps it along the
// pointer's way side by side as one step, and the right button erases one cell as always. The
// frame shows the brush at the pointer.
class StampTool : public MapTool {
  public:
    void Press(const ToolContext& context, const PointerEvent& press) override;
    void Move(const ToolContext& context, const PointerEvent& move) override;
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    // The brush stays: Esc puts it away (editing/ToolChoice.h), not a gesture of its own.
    bool Cancel(const ToolContext& /*context*/) override { return false; }
    const char* Hint() const override;
    std::optional<ToolPreview> Preview(const ToolState& tools, const Map& grid,
                                       const std::optional<CellArea>& selection,
                                       const std::optional<GridCell>& pointer) const override;
    // A Shift stroke of the brush (its step is open until Shift goes up).
    bool ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const override;

  private:
    void StrokeTo(const ToolContext& context, const PointerEvent& event);

    StampStroke stroke_;
    int strokeCells_ = 0;  // the cells the Shift stroke in progress has changed so far
};

}  // namespace zmap
