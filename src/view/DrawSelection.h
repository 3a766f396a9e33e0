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

// The selection: a light blue tint over every selected cell, so each one shows at every zoom
// however far the frame is off screen, and a one-pixel frame just inside the edge of the
// selected cells (at their new place during a move drag), dashed black and white in runs of
// four pixels so it shows on every background and over every picture. Nothing is drawn
// without a selection. Only the pixels inside clip are touched.
void DrawSelection(const Selection& selection, const ViewState& view, Canvas& buffer, Rect clip);
inline void DrawSelection(const Selection& selection, const ViewState& view, Canvas& buffer) {
    DrawSelection(selection, view, buffer, buffer.Bounds());
}

// The cells the selection's tint and frame cover: its own, or during a move drag those at its
// new place that stay inside the grid. Nothing without a selection.
std::optional<CellArea> SelectionShown(const Selection& selection);

// The same in the level overview, whose cells are kOverviewZoom pixels with nothing scrolled.
void DrawOverviewSelection(const Selection& selection, int cellPixels, Canvas& overview);

// A pixel under the tint: each channel a quarter of the way to the tint's light blue.
Pixel Tinted(Pixel pixel);

}  // namespace zmap
