#pragma once

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// The whole level, 501 x 16 cells of zoomSize pixels, drawn by the map view's cell rules on a
// plain background: no black fills, no scroll bars, no cursor. Parts of pictures that reach
// past the level's edges are cut off there. A zoom below 1 gives an empty canvas.
Canvas RenderLevel(const Map& grid, const Pictures& pictures, int zoomSize, Pixel background);

}  // namespace zmap
