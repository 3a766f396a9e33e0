#pragma once

#include "editing/MapMouse.h"
#include "editing/Selection.h"
#include "editing/ToolTable.h"

namespace zmap::test_support {

// Every part the map mouse reads and changes, as the window owns them, and the target that
// hands them to the handlers; a test of the map mouse derives from it.
struct MapMouseParts {
    MapMouseTarget Target() {
        return {document, view, bars, tools, toolSet, captions, tabs, &selection, &pointer};
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    ToolState tools;
    StatusCaptions captions;
    TabSizes tabs;
    Selection selection;
    PointerTrack pointer;
    ToolSet toolSet;
};

}  // namespace zmap::test_support
