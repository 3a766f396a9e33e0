/*
 * Fills whole rows after cutting the range to the grid; rows 20 to 30 become 20 to 15 and write
 * nothing.
 */
#include "model/Map.h"

#include <algorithm>

namespace zmap {

void Map::FillRows(int first, int last, int16_t slot) {
    first = std::max(first, 0);
    last = std::min(last, kRows - 1);
    for (int row = first; row <= last; ++row) {
        std::fill_n(cells_.begin() + Index(row, 0), kColumns, slot);
    }
}

}  // namespace zmap
