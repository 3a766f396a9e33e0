// Arbitrary bytes into the map text reader. The sanitizers catch any write outside the grid; the
// checks below catch a failed read that changed the grid, and a successful one that stored
// something other than a slot or an empty cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/Map.h"
#include "model/MapText.h"
#include "model/TileCatalogue.h"

namespace {

const zmap::Map& Prefilled() {
    static const zmap::Map grid = [] {
        zmap::Map g;
        for (int row = 0; row < zmap::kRows; ++row) {
            for (int column = 0; column < zmap::kColumns; ++column) {
                g.Set(row, column, static_cast<int16_t>((row * 31 + column) % 99 - 1));
            }
        }
        return g;
    }();
    return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zmap::Map grid = Prefilled();
    const zmap::Result result = zmap::ParseMapText(text, grid);
    if (!result.Ok()) {
        if (!(grid == Prefilled())) {
            std::abort();  // a failed read must leave the grid exactly as it was
        }
        return 0;
    }
    for (const int16_t cell : grid.Cells()) {
        if (cell < zmap::kEmptyCell || cell >= zmap::kSlotCount) {
            std::abort();
        }
    }
    return 0;
}
