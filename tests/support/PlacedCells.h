#pragma once

// A grid written as the few cells a test cares about, the rest empty.
#include <cstdint>
#include <vector>

#include "model/Map.h"

namespace zmap::test_support {

struct Placed {
    int row, column;
    int16_t slot;
};

inline Map GridWith(const std::vector<Placed>& cells) {
    Map grid;
    for (const Placed& cell : cells) {
        grid.Set(cell.row, cell.column, cell.slot);
    }
    return grid;
}

}  // namespace zmap::test_support
