#pragma once

#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/ScrollBarState.h"
#include "view/ViewState.h"

namespace zmap {

// The view's own scroll bars, drawn last over everything else: white strips under both bars,
// the four arrows (pressed or released), the two troughs, the two tabs where ScrollX and ScrollY
// put them along their troughs (hot or normal), and the corner box, all placed by the view's
// geometry (view/ViewGeometry.h) for its surface and the tab pictures' sizes.
// Only the pixels inside clip are touched.
void DrawScrollBar(const ViewState& view, const ScrollBarState& bars, const Pictures& pictures,
                   Canvas& buffer, Rect clip);
inline void DrawScrollBar(const ViewState& view, const ScrollBarState& bars,
                          const Pictures& pictures, Canvas& buffer) {
    DrawScrollBar(view, bars, pictures, buffer, buffer.Bounds());
}

// The part of buffer that the white strips under the bars leave showing, whatever was drawn
// before: the map area left of the vertical bar and above the horizontal one, or the whole
// buffer when the strips cannot be relied on to cover the rest.
Rect AreaLeftByScrollBars(const ViewState& view, const Pictures& pictures, const Canvas& buffer);

}  // namespace zmap
