#pragma once

#include "editing/MapTool.h"

namespace zmap {

// The fill tool: a click fills the region of like cells under the pointer (editing/FloodFill.h)
// with the palette's piece, or empties it with the right button; drags write nothing.
class FillTool : public MapTool {
  public:
    void Press(const ToolContext& /*context*/, const PointerEvent& /*press*/) override {}
    void Move(const ToolContext& /*context*/, const PointerEvent& /*move*/) override {}
    void Release(const ToolContext& context, const PointerEvent& release, bool writes) override;
    bool Cancel(const ToolContext& /*context*/) override { return false; }
    const char* Hint() const override;
};

}  // namespace zmap
