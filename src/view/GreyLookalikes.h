#pragma once

#include <vector>

#include "model/Map.h"
#include "view/Pictures.h"

namespace zmap {

// Two palette pieces whose pictures, of the same size, read alike on the calculator's grey
// screen: their grey pictures differ in fewer than 5 % of their pixels (often in none).
struct GreyLookalike {
    int first = 0, second = 0;  // slots, first < second
    int differing = 0;          // pixels whose greys differ
    int pixels = 0;             // pixels of either picture
    friend bool operator==(const GreyLookalike&, const GreyLookalike&) = default;
};

// Every such pair of the palette, by first slot, then second.
std::vector<GreyLookalike> FindGreyLookalikes(const Pictures& pictures);

// A cell of the level where the two pieces of a pair meet: the cell holds one of them and its
// right or lower neighbour holds the other.
struct MeetingCell {
    int row = 0, column = 0;
    bool across = true;  // the other piece is right of the cell; false: below it
    friend bool operator==(const MeetingCell&, const MeetingCell&) = default;
};

// A pair that the level uses side by side, with every place where it does, by column, then row.
struct LookalikesInLevel {
    GreyLookalike pair;
    std::vector<MeetingCell> cells;
    // The columns of those places, each once, ascending (a meeting across names its left one).
    std::vector<int> Columns() const;
};

// The pairs of lookalikes that the grid puts into neighbouring cells (sharing an edge), in the
// order of lookalikes.
std::vector<LookalikesInLevel> LookalikesSideBySide(const Map& grid,
                                                    const std::vector<GreyLookalike>& lookalikes);

}  // namespace zmap
