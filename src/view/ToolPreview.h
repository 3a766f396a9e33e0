#pragma once

#include "model/Block.h"

namespace zmap {

// What a tool would write, shown before it writes: the cells of `cells` with their top-left
// cell at (top, left), already cut to the part of the level the tool may write to. The frame
// shows them over the level with an outline; nothing of it is in the document.
struct ToolPreview {
    Block cells;
    int top = 0, left = 0;

    friend bool operator==(const ToolPreview&, const ToolPreview&) = default;
};

}  // namespace zmap
