/*
 * Turns a cell picked on the level overview into the scroll position that puts it near the middle
 * of the map view.
 */
#include "editing/OverviewNavigation.h"

#include <algorithm>

#include "editing/MapKeys.h"
#include "model/Map.h"
#include "view/MapArea.h"

namespace zmap {

void CentreViewOn(ViewState& view, const TabSizes& tabs, int column, int row) {
    column = std::clamp(column, 0, kColumns - 1);
    row = std::clamp(row, 0, kRows - 1);
    const ViewGeometry geometry = GeometryOf(view, tabs);
    // With 20 whole columns in view, column 50 gives first column 40; column 3 gives -7, which the
    // clamp raises to 0.
    const int firstColumn = column - WholeColumnsInView(view) / 2;
    view.scrollX =
        static_cast<int16_t>(std::clamp(firstColumn, 0, std::max(0, geometry.MaxScrollX())));
    const int rowsInView = WholeRowsInView(view);
    if (rowsInView < kRows) {
        const int firstRow = std::max(0, row - rowsInView / 2);
        view.scrollY = ScrollYForFirstRow(firstRow, geometry.MaxScrollY());
    }
}

}  // namespace zmap
