#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/MapTool.h"
#include "model/Block.h"
#include "model/Document.h"
#include "view/ToolPreview.h"

namespace zmap {

// The rectangle tool's drag: from the press cell to the pointer's cell, to be filled with
// slot (kEmptyCell for the right button) on release.
struct RectangleDrag {
    std::optional<GridCell> anchor;  // none: no drag in progress
    GridCell corner;
    int16_t slot = kEmptyCell;

    bool Active() const { return anchor.has_value(); }
};

// The press starts the drag at cell (kept inside the level); a move takes the corner along.
void RectanglePress(RectangleDrag& drag, GridCell cell, int16_t slot);
void RectangleMove(RectangleDrag& drag, GridCell cell);
// Esc: the drag ends and nothing is written.
void RectangleCancel(RectangleDrag& drag);

// The release at cell: the rectangle (inside the selection, when there is one) is filled with
// the drag's slot as one undo step, and the drag ends. The cells changed, or nothing when no
// drag was in progress or the rectangle shares no cell with the selection.
std::optional<int> RectangleRelease(Document& document, RectangleDrag& drag, GridCell cell,
                                    const std::optional<CellArea>& selection);

// What the frame shows during the drag: the cells the release would write.
std::optional<ToolPreview> RectanglePreview(const RectangleDrag& drag,
                                            const std::optional<CellArea>& selection);

// The status line after a release: "Filled 12 cells." or "Emptied 12 cells.", or why nothing
// was written.
std::string RectangleMessage(const std::optional<int>& changed, int16_t slot);

// The rectangle tool: a drag from the press cell fills the rectangle with the palette's piece
// on release (the right button empties it), shown in the frame until then; Esc cancels it.
class RectangleTool : public MapTool {
  public:
    void Press(const ToolContext& context, const PointerEvent& press) override;
    void Move(const ToolContext& context, const PointerEvent& move) override;
    // Outside the map the rectangle ends at its last corner; a release that ends a pan or a
    // tab drag ends it without writing.
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    bool Cancel(const ToolContext& context) override;
    const char* Hint() const override;
    std::optional<ToolPreview> Preview(const ToolState& tools, const Map& grid,
                                       const std::optional<CellArea>& selection,
                                       const std::optional<GridCell>& pointer) const override;
    ToolGesture Status() const override;
    bool ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const override;

  private:
    RectangleDrag drag_;
};

}  // namespace zmap
