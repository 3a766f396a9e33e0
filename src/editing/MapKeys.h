#pragma once

#include "platform/Dialogs.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// The keys that move the map view while the map box has the keyboard focus.
enum class MapKey {
    ColumnLeft,    // Left: one column, as the left arrow of the scroll bar
    ColumnRight,   // Right
    StepUp,        // Up: the first visible row one row up
    StepDown,      // Down: one row down
    PageLeft,      // Page Up: a whole view width
    PageRight,     // Page Down
    First,         // Home: the first scroll position
    Last,          // End: the last column of the level in view
    ZoomStandard,  // Ctrl+0
    ZoomIn,        // Ctrl+= and Ctrl++: the next larger standard zoom (editing/ZoomSteps.h)
    ZoomOut,       // Ctrl+-: the next smaller one
};

// What a key does to the view. Scrolling keeps to the ranges the scroll bars keep to; the zoom
// keys keep the zoom tools' limit messages. Nothing else changes: no key marks the map
// changed.
void PressMapKey(ViewState& view, const TabSizes& tabs, Dialogs& dialogs, MapKey key);

// The scroll position whose first visible row (RowOffset) is nearest to firstRow, within
// 0..maxScrollY; of equally near ones the smallest.
int16_t ScrollYForFirstRow(int firstRow, int maxScrollY);

}  // namespace zmap
