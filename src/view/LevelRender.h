#pragma once

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// The whole level, 501 x 16 cells of zoomSize pixels, drawn by the map view's cell rules on a
// plain background: no black fills, no scroll bars, no cursor. Parts of pictures that reach
// past the level's edges are cut off there. A zoom below 1 gives an empty canvas.
Canvas RenderLevel(const Map& grid, const Pictures& pictures, int zoomSize, Pixel background);

// The pixel rows [top, top + rows) of RenderLevel's picture, drawn alone (rows cut at the
// level's bottom), so that a large level can be written a band at a time. Precondition: top is
// even, which keeps every pixel exactly as the whole picture has it. An empty canvas for a zoom
// below 1 or a band outside the level.
Canvas RenderLevelRows(const Map& grid, const Pictures& pictures, int zoomSize, Pixel background,
                       int top, int rows);

}  // namespace zmap
