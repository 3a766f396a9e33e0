#pragma once

#include "editing/MapTool.h"

namespace zmap {

// The hint over the map in edit mode, which names its own gestures.
inline constexpr const char* kEditModeHint =
    "Drag: Select Tiles --- Drag The Selection: Move It --- Arrows: Nudge --- Ctrl+X / C / V "
    "--- Del: Empty";

// Edit mode: the left button selects and moves the selection (editing/Selection.h); the right
// button erases as in build mode.
class EditTool : public MapTool {
  public:
    void Press(const ToolContext& context, const PointerEvent& press) override;
    void Move(const ToolContext& context, const PointerEvent& move) override;
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    // A selection or move drag in progress ends as its release would.
    bool Cancel(const ToolContext& context) override;
    const char* Hint() const override { return kEditModeHint; }
};

}  // namespace zmap
