#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Dialogs.h"
#include "view/ViewState.h"

namespace zmap {

// One fixed item of the Zoom submenu.
struct ZoomItem {
    const char* objectName;
    const char* caption;
    int16_t zoom;
};

// Zoom25Itm "25%" (4) up to Zoom400Itm "400%" (64), in menu order.
const std::array<ZoomItem, 10>& ZoomItems();

// ZoomStdItm: back to 100 %.
void ZoomStandard(ViewState& view);

// One of the ten fixed items; the value is kept within 2..64.
void ZoomTo(ViewState& view, int16_t zoomSize);

// Zooms by steps sixteenths of the standard size (negative: out). A step past 2..64 shows the
// limit message and then lands on the limit, so a step at the limit always shows it.
void ZoomStep(ViewState& view, Dialogs& dialogs, int steps);

// "&Other...": asks for a percentage and accepts 13..400 %. An answer that cannot be read as a
// number counts as 100 %; a percentage out of range is refused with a message; Cancel leaves
// the zoom as it was.
void ZoomOther(ViewState& view, Dialogs& dialogs);

// What the Zoom submenu shows when the Tools menu opens: the checked item (0..9 into
// ZoomItems(), 10 for ZoomOtherItm) and ZoomOtherItm's caption.
inline constexpr int kZoomOtherItem = 10;
struct ToolsMenuMarks {
    int checkedItem;
    std::string otherCaption;
};
ToolsMenuMarks ToolsMenuOpened(const ViewState& view);

// View > Fit Rows: the largest zoom at which all 16 rows fit the map area's height (the box's
// height above its horizontal scroll bar), within 2..64, and the view back at the top row.
void FitRows(ViewState& view);

}  // namespace zmap
