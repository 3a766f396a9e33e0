#pragma once

#include <cstdint>
#include <string>

#include "view/ViewGeometry.h"

namespace zmap {

// What part of the level the map box shows and where the pointer's cell is. ZoomSize is the
// width of a cell in pixels; ScrollX is the first visible column, ScrollY the vertical tab's
// position (see RowOffset); the cursor counts cells from the first visible one. The surface
// is the box's drawing surface, which grows with the window.
struct ViewState {
    int16_t zoomSize = kStandardZoom;
    int16_t scrollX = 0;
    int16_t scrollY = 0;
    int16_t cursorX = 0;
    int16_t cursorY = 0;
    int surfaceWidth = kSurfaceWidth;
    int surfaceHeight = kSurfaceHeight;
    // Whether the pointer's cell is one of the level; below row 15 or right of column 500 no
    // cursor is drawn.
    bool cursorOnLevel = true;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// The map box's geometry for the view's surface and zoom, with the tab pictures' sizes.
inline ViewGeometry GeometryOf(const ViewState& view, TabSizes tabs = {}) {
    return {view.surfaceWidth, view.surfaceHeight, tabs, view.zoomSize};
}

// Brings ScrollX and ScrollY back within the ranges of the view's box and zoom (after the box
// grew or shrank, or the zoom changed).
void KeepScrollInRange(ViewState& view, TabSizes tabs);

// The first visible map row: ScrollY / 130 x 16 rounded half to even.
int RowOffset(int scrollY);

// ZoomSize / 16 x 100 in its shortest decimal form: 16 gives "100", 2 gives "12.5",
// 3 gives "18.75". Shared by the zoom label and the Tools menu caption.
std::string ZoomPercentText(int zoomSize);

// The window title before the map name: the product and its major.minor version.
std::string ProgramCaption();

}  // namespace zmap
