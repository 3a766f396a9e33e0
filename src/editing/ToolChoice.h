#pragma once

#include <optional>
#include <string>

#include "base/Result.h"
#include "editing/ToolState.h"
#include "editing/ToolTable.h"
#include "model/Block.h"

namespace zmap {

// The tools' keys and the Tool submenu: build mode (with the single piece, the brush put
// away), edit mode (as its button: the palette's selection is dropped), fill or rectangle (with
// the palette's piece); after edit mode, the piece chosen before it comes back. The stamp is chosen
// with a brush only (UseAsBrush), so it changes nothing here.
void ChooseTool(ToolState& tools, Tool tool);

// The same as the window does it: the old tool's gesture in progress ends first, through the
// tool, so a drag never outlives its tool.
void ChangeTool(ToolState& tools, const ToolSet& set, const ToolContext& context, Tool tool);

// A click in the Runs window: the run tool lays run (a row of editing/Runs.h) from now on; an
// index that is no run changes nothing.
void ChooseRun(ToolState& tools, const ToolSet& set, const ToolContext& context, int run);

// The stamp tool writes block from now on. An empty block is refused and leaves the tools as
// they were.
Result UseAsBrush(ToolState& tools, const Block& block);

// "Brush: 3 × 2 cells. Click: Stamp --- ...": the status line once block is the brush.
std::string BrushReport(const Block& block);

// Esc with the brush: back to the single piece. False when there was no brush.
bool PutBrushAway(ToolState& tools);

// Esc on the map: the active tool's drag is cancelled, else the brush is put away. False when
// there was neither.
bool CancelToolGesture(ToolState& tools, const ToolSet& set, const ToolContext& context);

// The tool's name as the Tool submenu and the status line give it ("Fill", "Stamp").
std::string ToolName(const ToolState& tools);

// What the frame shows of the active tool over grid: a drag in progress, or the brush (or the
// run) at the pointer's cell while the pointer is over the map.
std::optional<ToolPreview> ToolPreviewOf(const ToolState& tools, const ToolSet& set,
                                         const Map& grid, const std::optional<CellArea>& selection,
                                         const std::optional<GridCell>& pointer);

}  // namespace zmap
