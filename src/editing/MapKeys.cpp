#include "editing/MapKeys.h"

#include <algorithm>
#include <cstdlib>

#include "editing/ZoomCommands.h"
#include "editing/ZoomSteps.h"
#include "model/Map.h"
#include "view/MapArea.h"

namespace zmap {

namespace {

int16_t ScrollXWithin(const ViewState& view, int scrollX, const TabSizes& tabs) {
    return static_cast<int16_t>(
        std::clamp(scrollX, 0, std::max(0, GeometryOf(view, tabs).MaxScrollX())));
}

// End shows the level's last column as the last one in view; the scroll bar's own limit still
// holds at zooms where the tab's travel cannot reach that far.
int16_t LastColumnScroll(const ViewState& view, const TabSizes& tabs) {
    return ScrollXWithin(view, kColumns - WholeColumnsInView(view), tabs);
}

// Up and Down: the first scroll position of the row above or below the first visible one, so
// that every press moves the view by exactly one row. The last row is shown with the tab at the
// end of its travel.
int16_t ScrollYOneRowFrom(int scrollY, int rows, int maxScrollY) {
    const int end = std::max(0, maxScrollY);
    const int row = RowOffset(scrollY) + rows;
    if (row >= RowOffset(end)) {
        return static_cast<int16_t>(end);
    }
    return ScrollYForFirstRow(std::max(row, 0), end);
}

}  // namespace

int16_t ScrollYForFirstRow(int firstRow, int maxScrollY) {
    int best = 0;
    for (int scrollY = 1; scrollY <= maxScrollY; ++scrollY) {
        if (std::abs(RowOffset(scrollY) - firstRow) < std::abs(RowOffset(best) - firstRow)) {
            best = scrollY;
        }
    }
    return static_cast<int16_t>(best);
}

void PressMapKey(ViewState& view, const TabSizes& tabs, Dialogs& dialogs, MapKey key) {
    const int page = WholeColumnsInView(view);
    switch (key) {
        case MapKey::ColumnLeft:
            view.scrollX = ScrollXWithin(view, view.scrollX - 1, tabs);
            break;
        case MapKey::ColumnRight:
            view.scrollX = ScrollXWithin(view, view.scrollX + 1, tabs);
            break;
        case MapKey::StepUp:
            view.scrollY = ScrollYOneRowFrom(view.scrollY, -1, GeometryOf(view, tabs).MaxScrollY());
            break;
        case MapKey::StepDown:
            view.scrollY = ScrollYOneRowFrom(view.scrollY, 1, GeometryOf(view, tabs).MaxScrollY());
            break;
        case MapKey::PageLeft:
            view.scrollX = ScrollXWithin(view, view.scrollX - page, tabs);
            break;
        case MapKey::PageRight:
            view.scrollX = ScrollXWithin(view, view.scrollX + page, tabs);
            break;
        case MapKey::First:
            view.scrollX = 0;
            break;
        case MapKey::Last:
            view.scrollX = LastColumnScroll(view, tabs);
            break;
        case MapKey::ZoomStandard:
            ZoomStandard(view);
            break;
        case MapKey::ZoomIn:
            StepStandardZoom(view, dialogs, 1);
            break;
        case MapKey::ZoomOut:
            StepStandardZoom(view, dialogs, -1);
            break;
    }
}

}  // namespace zmap
