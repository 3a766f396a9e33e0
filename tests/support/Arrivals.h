#pragma once

// A map arriving with its cells only, for the tests whose map has no file, name or options.
#include "model/Document.h"

namespace zmap::test_support {

inline void ArriveWithCells(Document& document, const Map& grid,
                            Arrival arrival = Arrival::AsSaved) {
    ArrivingMap map;
    map.grid = grid;
    map.arrival = arrival;
    document.Arrive(map);
}

}  // namespace zmap::test_support
