#pragma once

#include <cstdint>
#include <string>

#include "base/Result.h"
#include "editing/ToolState.h"
#include "model/Block.h"

namespace zmap {

// The keys B, E, F and R and the Tool submenu: build mode (with the single piece, the brush
// put away), edit mode (as its button: the palette's selection is dropped), fill or
// rectangle (with the palette's piece). Any other value changes nothing.
void ChooseTool(ToolState& tools, int16_t tool);

// Edit > Use Clipboard As Brush: build mode stamps block from now on. An empty block is
// refused and leaves the tools as they were.
Result UseAsBrush(ToolState& tools, const Block& block);

// Esc with the brush: back to the single piece. False when there was no brush.
bool PutBrushAway(ToolState& tools);

// The tool's name as the Tool submenu and the status line give it ("Fill"); the build tool
// with a brush is "Stamp".
std::string ToolName(const ToolState& tools);

}  // namespace zmap
