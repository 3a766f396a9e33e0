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
    Canvas scrollLeftUp, scrollLeftDown, scrollRightUp, scrollRightDown;
    Canvas scrollUpUp, scrollUpDown, scrollDownUp, scrollDownDown;
    Canvas scrollBar, scrollBarVert, scrollTabUp, scrollTabDown, scrollTabVertUp, scrollTabVertDown,
        corner;
    Canvas cursorSel, buffBlack, buffWhite;
};

// The scroll tabs' sizes as the pictures give them: the width of the horizontal tab, the height
// of the vertical one.
inline TabSizes TabSizesOf(const Pictures& pictures) {
    return {pictures.scrollTabUp.Width(), pictures.scrollTabVertDown.Height()};
}

}  // namespace zmap
