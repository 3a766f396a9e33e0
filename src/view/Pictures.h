#pragma once

#include <array>

#include "model/TileCatalogue.h"
#include "raster/Canvas.h"
#include "view/ViewGeometry.h"

namespace zmap {

// Every picture the map view draws from. Loaded once (from the compiled-in resources by the Qt
// layer, or built from plain colours by tests) and only read afterwards.
struct Pictures {
    std::array<Canvas, kSlotCount> tile;  // palette pictures at their catalogue sizes
    Canvas leftArrow, leftArrowPressed, rightArrow, rightArrowPressed;
    Canvas upArrow, upArrowPressed, downArrow, downArrowPressed;
    Canvas horizontalTrack, verticalTrack, horizontalTab, horizontalTabHot, verticalTab,
        verticalTabHot, corner;
    Canvas cursorFrame, beyondLevel, barStrip;
};

// The scroll tabs' sizes as the pictures give them: the width of the horizontal tab, the height
// of the vertical one.
inline TabSizes TabSizesOf(const Pictures& pictures) {
    return {pictures.horizontalTab.Width(), pictures.verticalTabHot.Height()};
}

}  // namespace zmap
