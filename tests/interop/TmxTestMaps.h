#pragma once

#include "model/Map.h"
#include "model/TileCatalogue.h"

namespace zmap::test_support {

// A level holding every slot somewhere, empty cells between, slot 97 in the last cell: the
// tile ID rule and the cells' order both show in it.
inline Map EverySlotLevel() {
    Map grid;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        grid.Set(slot % kRows, slot * 5 % kColumns, static_cast<int16_t>(slot));
    }
    grid.Set(kRows - 1, kColumns - 1, 97);
    grid.Set(0, kColumns - 1, 0);
    return grid;
}

}  // namespace zmap::test_support
