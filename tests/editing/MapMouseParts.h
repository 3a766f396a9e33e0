#pragma once

#include "editing/MapMouse.h"
#include "editing/MapTools.h"
#include "editing/Selection.h"

namespace zmap::test_support {

// Every part the map mouse reads and changes, as the window owns them, and the target that
// hands them to the handlers; a test of the map mouse derives from it.
struct MapMouseParts {
    MapMouseTarget Target() {
        return {document, view, bars, tools, captions, tabs, &selection, &pointer, &gestures};
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    ToolState tools;
    StatusCaptions captions;
    TabSizes tabs;
    Selection selection;
    PointerTrack pointer;
    ToolGestures gestures;
};

}  // namespace zmap::test_support
