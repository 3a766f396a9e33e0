#pragma once

#include <algorithm>
#include <utility>

#include "model/Map.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// How many whole columns (rows) the map area holds at the view's zoom; at least one, so that a
// step by a view's width always moves. The map area is the part of the drawing surface left of
// the vertical scroll bar and above the horizontal one.
inline int WholeColumnsInView(const ViewState& view) {
    return std::max(1, GeometryOf(view).MapAreaWidth() / std::max(1, int{view.zoomSize}));
}
inline int WholeRowsInView(const ViewState& view) {
    return std::max(1, GeometryOf(view).MapAreaHeight() / std::max(1, int{view.zoomSize}));
}

// The cells of the level that the map area shows, wholly or in part: columns
// firstColumn..firstColumn + columns - 1 and rows firstRow..firstRow + rows - 1. A count is 0
// when the view shows only the black past the level's edge on that axis.
struct ShownCells {
    int firstColumn = 0, columns = 0;
    int firstRow = 0, rows = 0;
    friend bool operator==(const ShownCells&, const ShownCells&) = default;
};

inline ShownCells CellsShown(const ViewState& view) {
    const int zoom = std::max(1, static_cast<int>(view.zoomSize));
    const auto span = [zoom](int first, int areaPixels, int cells) {
        const int partly = (areaPixels + zoom - 1) / zoom;
        const int start = std::clamp(first, 0, cells);
        const int end = std::clamp(first + partly, 0, cells);
        return std::pair{start, std::max(0, end - start)};
    };
    const ViewGeometry geometry = GeometryOf(view);
    const auto [firstColumn, columns] = span(view.scrollX, geometry.MapAreaWidth(), kColumns);
    const auto [firstRow, rows] = span(RowOffset(view.scrollY), geometry.MapAreaHeight(), kRows);
    return {firstColumn, columns, firstRow, rows};
}

}  // namespace zmap
