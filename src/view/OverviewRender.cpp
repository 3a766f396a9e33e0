/*
 * Draws the small picture of the whole level, frames the part the main view shows, and turns a
 * point on that picture back into a cell.
 */
#include "view/OverviewRender.h"

#include <algorithm>

#include "view/LevelRender.h"
#include "view/MapArea.h"

namespace zmap {

Canvas RenderOverviewCells(const Map& grid, const Pictures& pictures, Pixel background) {
    return RenderLevel(grid, pictures, kOverviewZoom, background);
}

void DrawOverviewFrame(const ViewState& view, Canvas& overview) {
    const ShownCells shown = CellsShown(view);
    if (shown.columns == 0 || shown.rows == 0) {
        return;
    }
    const int left = shown.firstColumn * kOverviewZoom, top = shown.firstRow * kOverviewZoom;
    const int width = shown.columns * kOverviewZoom, height = shown.rows * kOverviewZoom;
    overview.Fill({left, top, width, 1}, kOverviewFrameColour);
    // The last row is top + height - 1, which keeps the frame inside the shown cells.
    overview.Fill({left, top + height - 1, width, 1}, kOverviewFrameColour);
    overview.Fill({left, top, 1, height}, kOverviewFrameColour);
    overview.Fill({left + width - 1, top, 1, height}, kOverviewFrameColour);
}

OverviewCell OverviewCellAt(int x, int y) {
    // Pixel 7 gives column 3; a negative or too large x ends at the first or last column.
    return {std::clamp(x / kOverviewZoom, 0, kColumns - 1),
            std::clamp(y / kOverviewZoom, 0, kRows - 1)};
}

}  // namespace zmap
