#pragma once

#include <optional>

#include "editing/MapTool.h"

namespace zmap {

// The run tool: the run the tools have chosen (ToolState::chosenRun, editing/Runs.h) follows the
// pointer at its shortest; a left drag lengthens it from the press cell and the release lays it
// as one step; a click lays the shortest. The right button erases as in build mode.
class RunTool : public MapTool {
  public:
    void Press(const ToolContext& context, const PointerEvent& press) override;
    void Move(const ToolContext& context, const PointerEvent& move) override;
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    bool Cancel(const ToolContext& context) override;
    const char* Hint() const override;
    std::optional<ToolPreview> Preview(const ToolState& tools, const Map& grid,
                                       const std::optional<CellArea>& selection,
                                       const std::optional<GridCell>& pointer) const override;
    ToolGesture Status() const override;
    bool ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const override;

  private:
    std::optional<GridCell> anchor_;  // the press cell of a drag in progress
    GridCell corner_;
    std::optional<GridCell> hover_;  // the level's cell under the pointer, with no drag
    int16_t run_ = 0;
};

}  // namespace zmap
