#pragma once

#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// A press or drag on the level overview at the level's cell (column, row): the map view centres
// on the column, clamped as the scroll bar clamps. When the map area cannot show all the rows
// at the current zoom it centres on the row as well; otherwise the vertical position stays.
// Cells outside the level count as its nearest edge cell. Dirty is not touched.
void CentreViewOn(ViewState& view, const TabSizes& tabs, int column, int row);

}  // namespace zmap
