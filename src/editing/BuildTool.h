#pragma once

#include "editing/MapTool.h"

namespace zmap {

inline constexpr const char* kMapHint =
    "Left Click: Place Tile --- Right Click: Erase Tile --- Hold Shift To Paint Tiles --- Ctrl "
    "To PAN";

// Build mode with the single piece (editing/SinglePiece.h): the left and middle buttons place
// the palette's piece on release, the right button erases along its drag, Shift paints.
class BuildTool : public MapTool {
  public:
    void Press(const ToolContext& context, const PointerEvent& press) override;
    void Move(const ToolContext& context, const PointerEvent& move) override;
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    bool Cancel(const ToolContext& context) override;
    const char* Hint() const override { return kMapHint; }
    // A Shift stroke of the piece (its step is open until Shift goes up).
    bool ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const override;
};

}  // namespace zmap
