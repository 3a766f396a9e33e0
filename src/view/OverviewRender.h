#pragma once

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/ViewState.h"

namespace zmap {

// The level overview shows the whole level at 12.5 %: 2 x 2 pixels a cell.
inline constexpr int kOverviewZoom = 2;
inline constexpr int kOverviewWidth = kColumns * kOverviewZoom;
inline constexpr int kOverviewHeight = kRows * kOverviewZoom;
inline constexpr Pixel kOverviewFrameColour = Rgb(255, 0, 0);

// The level's cells as the map view draws them at 12.5 %, on the map's background colour.
Canvas RenderOverviewCells(const Map& grid, const Pictures& pictures, Pixel background);

// Marks on the overview the cells the map area shows: a one-pixel frame along the outer pixels
// of the outermost shown cells. A view that shows no cell of the level draws nothing.
void DrawOverviewFrame(const ViewState& view, Canvas& overview);

// A cell of the level from a point of the overview, outside points counted to the nearest
// edge cell.
struct OverviewCell {
    int column, row;
};
OverviewCell OverviewCellAt(int x, int y);

}  // namespace zmap
