#pragma once

#include <algorithm>
#include <utility>

#include "model/Map.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// The part of the drawing surface that shows the map: left of the vertical scroll bar and above
// the horizontal one.
inline constexpr int kMapAreaWidth = scroll_bar::kMapRight;
inline constexpr int kMapAreaHeight = scroll_bar::kMapBottom;

// How many whole columns (rows) the map area holds at a zoom; at least one, so that a step by
// a view's width always moves.
inline int WholeColumnsInView(int zoom) {
    return std::max(1, kMapAreaWidth / std::max(1, zoom));
}
inline int WholeRowsInView(int zoom) {
    return std::max(1, kMapAreaHeight / std::max(1, zoom));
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
    const auto [firstColumn, columns] = span(view.scrollX, kMapAreaWidth, kColumns);
    const auto [firstRow, rows] = span(RowOffset(view.scrollY), kMapAreaHeight, kRows);
    return {firstColumn, columns, firstRow, rows};
}

}  // namespace zmap
