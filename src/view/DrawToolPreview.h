#pragma once

#include <optional>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/ToolPreview.h"
#include "view/ViewState.h"

namespace zmap {

// The grid with a tool's preview written over it, for the map layer to draw.
Map GridWithPreview(const Map& grid, const ToolPreview& preview);

// The preview's outline: a two-pixel line just inside the edge of its cells, in the cursor's
// blue and white, so it tells itself apart from the selection's dashes. Only the pixels inside
// clip are touched.
void DrawToolPreview(const ToolPreview& preview, const ViewState& view, Canvas& buffer, Rect clip);
inline void DrawToolPreview(const ToolPreview& preview, const ViewState& view, Canvas& buffer) {
    DrawToolPreview(preview, view, buffer, buffer.Bounds());
}

}  // namespace zmap
