#pragma once

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/PieceMarks.h"
#include "view/ViewState.h"

namespace zmap {

inline constexpr Pixel kPieceMarkColour = Rgb(255, 0, 255);
inline constexpr Pixel kCurrentMarkColour = Rgb(255, 160, 0);

// Find Piece's marks in the map view: a two-pixel frame along the inside of every shown cell
// that holds the marked piece, the current one in its own colour. Nothing without a marking.
// Only the pixels inside clip are touched.
void DrawPieceMarks(const Map& grid, const PieceMarks& marks, const ViewState& view, Canvas& buffer,
                    Rect clip);
inline void DrawPieceMarks(const Map& grid, const PieceMarks& marks, const ViewState& view,
                           Canvas& buffer) {
    DrawPieceMarks(grid, marks, view, buffer, buffer.Bounds());
}

// The same marks on the level overview (2 x 2 pixels a cell): each marked cell filled with the
// mark colour, so a single one shows in the whole level.
void DrawOverviewMarks(const Map& grid, const PieceMarks& marks, Canvas& overview);

}  // namespace zmap
