#pragma once

#include <optional>

#include "base/Result.h"
#include "editing/WindowState.h"
#include "model/Block.h"
#include "model/Document.h"
#include "view/ToolPreview.h"

namespace zmap {

// Makes block the brush of the stamp tool, for Use Clipboard As Brush and any other source of
// a block: the active tool's gesture ends, the stamp becomes the active tool, the selection
// (which would bound every stamp, and which the block was most likely taken from) goes, and the
// status line says how large the brush is and what it does. An empty block is refused and
// changes nothing.
Result MakeBrush(WindowState& state, Document& document, const Block& block);

// Ctrl+B in edit mode with a selection: the selected cells themselves become the brush, with no
// clipboard in between. False (and nothing changed) otherwise.
bool UseSelectionAsBrush(WindowState& state, Document& document);

// What the frame shows of the active tool over grid (editing/ToolChoice.h).
std::optional<ToolPreview> ToolPreviewOf(const WindowState& state, const Map& grid);

}  // namespace zmap
