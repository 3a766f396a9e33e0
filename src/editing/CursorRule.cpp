#include "editing/CursorRule.h"

#include <algorithm>

#include "editing/Rounding.h"

namespace zmap {

using editing_detail::RoundToInt16;

CursorAt CursorRuleAt(const ViewState& view, double x, double y) {
    const double zoom = view.zoomSize;
    const double rows = (y - 8) / zoom;
    const int column = std::max<int>(RoundToInt16((x - 8) / zoom), 0);
    const int row = std::max<int>(RoundToInt16(rows), 0);
    const int cursorRow = std::min(row, kRows - 1);
    // Only a pointer past the half-way line of the last row counts as below it.
    const int levelRow = rows > kRows - 0.5 ? row : cursorRow;
    return {static_cast<int16_t>(column),
            static_cast<int16_t>(cursorRow),
            {levelRow + RowOffset(view.scrollY), column + view.scrollX}};
}

}  // namespace zmap
