#pragma once

#include <optional>

#include "editing/MapTool.h"

namespace zmap {

// The capture tool: a left drag over the map frames a block of cells, shown as it grows, and
// the release makes it the stamp's brush (the stamp becomes the active tool), as Use Clipboard
// As Brush does with the clipboard's block. Esc during the drag cancels it.
class CaptureTool : public MapTool {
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
    CellArea Framed() const;

    std::optional<GridCell> anchor_;
    GridCell corner_;
};

}  // namespace zmap
