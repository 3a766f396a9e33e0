#pragma once

#include "model/Block.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// A block of cells (a prefab, a brush) as the map view would draw it at its top-left corner:
// columns x rows cells of zoomSize pixels on a plain background, the parts of pictures that
// reach past the block's edges cut off there. An empty block or a zoom below 1 gives an empty
// canvas.
Canvas RenderBlock(const Block& block, const Pictures& pictures, int zoomSize, Pixel background);

// The zoom at which a block fits within width x height pixels, from 1 up to 16: a picture of a
// long block stays readable however small the room.
int ZoomToFit(const Block& block, int width, int height);

}  // namespace zmap
