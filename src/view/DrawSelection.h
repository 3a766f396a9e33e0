#pragma once

#include <optional>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/SelectionState.h"
#include "view/ViewState.h"

namespace zmap {

// The grid a frame shows: the document's own, or during a move drag the grid as the drop
// would leave it, so the block is seen at its new place while the document stays untouched.
// Nothing when the document's grid is shown as it is.
std::optional<Map> PreviewGrid(const Map& grid, const Selection& selection);

// The selection's frame: a one-pixel line just inside the edge of the selected cells (at their
// new place during a move drag), dashed black and white in runs of four pixels so it shows on
// every background and over every picture. Nothing is drawn without a selection.
void DrawSelection(const Selection& selection, const ViewState& view, Canvas& buffer);

}  // namespace zmap
