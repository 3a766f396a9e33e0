#pragma once

#include <array>

#include "model/TileCatalogue.h"
#include "raster/Canvas.h"

namespace zmap {

// Every picture the map view draws from. Loaded once (from the compiled-in resources by the Qt
// layer, or built from plain colours by tests) and only read afterwards.
struct Pictures {
    std::array<Canvas, kSlotCount> Tile;  // palette pictures at their catalogue sizes
    Canvas ScrollLeftUp, ScrollLeftDown, ScrollRightUp, ScrollRightDown;
    Canvas ScrollUpUp, ScrollUpDown, ScrollDownUp, ScrollDownDown;
    Canvas ScrollBar, ScrollBarVert, ScrollTabUp, ScrollTabDown, ScrollTabVertUp, ScrollTabVertDown,
        Corner;
    Canvas CursorSel, BuffBlack, BuffWhite;
};

}  // namespace zmap
