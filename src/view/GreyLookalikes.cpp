/*
 * Finds palette pieces that become hard to tell apart in the calculator's greys, and the places
 * where a level puts such pieces next to each other. FindGreyLookalikes compares the grey pictures
 * pair by pair; its result is passed to LookalikesSideBySide, which looks up neighbouring cells in
 * a table of pairs. Columns then condenses the meeting places of one pair.
 */
#include "view/GreyLookalikes.h"

#include <array>
#include <cstddef>

#include "view/CalcScreen.h"

namespace zmap {

namespace {

// Fewer than this share of differing pixels reads as the same picture.
constexpr int kAlikePercent = 5;

int DifferingPixels(const Canvas& a, const Canvas& b) {
    int differing = 0;
    // Both canvases are indexed by a's size, so the caller must have checked that the sizes match.
    const std::size_t count = static_cast<std::size_t>(a.Width()) * a.Height();
    for (std::size_t i = 0; i < count; ++i) {
        differing += a.Pixels()[i] != b.Pixels()[i] ? 1 : 0;
    }
    return differing;
}

bool IsSlot(int cell) {
    return cell >= 0 && cell < kSlotCount;
}

}  // namespace

std::vector<GreyLookalike> FindGreyLookalikes(const Pictures& pictures) {
    std::array<Canvas, kSlotCount> greys;
    for (std::size_t slot = 0; slot < greys.size(); ++slot) {
        greys[slot] = InScreenGreys(pictures.tile[slot]);
    }
    std::vector<GreyLookalike> found;
    for (int first = 0; first < kSlotCount; ++first) {
        const Canvas& a = greys[static_cast<std::size_t>(first)];
        if (a.IsNull()) {
            continue;
        }
        // Starting after first compares each pair once, never a slot with itself, and yields the
        // pairs already sorted.
        for (int second = first + 1; second < kSlotCount; ++second) {
            const Canvas& b = greys[static_cast<std::size_t>(second)];
            if (a.Width() != b.Width() || a.Height() != b.Height()) {
                continue;
            }
            const int pixels = a.Width() * a.Height();
            const int differing = DifferingPixels(a, b);
            // Cross-multiplied to stay in whole numbers: of 256 pixels, 12 differing pass (1200 <
            // 1280) and 13 do not (1300).
            if (differing * 100 < pixels * kAlikePercent) {
                found.push_back({first, second, differing, pixels});
            }
        }
    }
    return found;
}

std::vector<int> LookalikesInLevel::Columns() const {
    std::vector<int> columns;
    for (const MeetingCell& cell : cells) {
        // The cells come by column, so a repeated column is always the last one kept.
        if (columns.empty() || columns.back() != cell.column) {
            columns.push_back(cell.column);
        }
    }
    return columns;
}

std::vector<LookalikesInLevel> LookalikesSideBySide(const Map& grid,
                                                    const std::vector<GreyLookalike>& lookalikes) {
    // Which pair, if any, each two slots form, so the grid is walked once.
    std::vector<int> pairOf(static_cast<std::size_t>(kSlotCount) * kSlotCount, -1);
    for (std::size_t i = 0; i < lookalikes.size(); ++i) {
        const GreyLookalike& pair = lookalikes[i];
        // A slot outside the palette would index past the table, so such a pair is passed over and
        // gets no meetings.
        if (!IsSlot(pair.first) || !IsSlot(pair.second)) {
            continue;
        }
        // Entered in both orders, since either piece may be the left or upper one. If a pair is
        // listed twice, the later entry takes all the meetings.
        pairOf[static_cast<std::size_t>(pair.first) * kSlotCount + pair.second] =
            static_cast<int>(i);
        pairOf[static_cast<std::size_t>(pair.second) * kSlotCount + pair.first] =
            static_cast<int>(i);
    }
    std::vector<std::vector<MeetingCell>> meetings(lookalikes.size());
    const auto meet = [&](int cell, int neighbour, MeetingCell at) {
        if (IsSlot(cell) && IsSlot(neighbour)) {
            const int pair = pairOf[static_cast<std::size_t>(cell) * kSlotCount + neighbour];
            if (pair >= 0) {
                meetings[static_cast<std::size_t>(pair)].push_back(at);
            }
        }
    };
    // Columns must be the outer loop: Columns() drops repeats by looking only at the last column
    // kept.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const int cell = grid.Get(row, column);
            // Looking only right and down visits each shared edge once; the bounds keep Get inside
            // the grid.
            if (column + 1 < kColumns) {
                meet(cell, grid.Get(row, column + 1), {row, column, true});
            }
            if (row + 1 < kRows) {
                meet(cell, grid.Get(row + 1, column), {row, column, false});
            }
        }
    }
    std::vector<LookalikesInLevel> used;
    for (std::size_t i = 0; i < lookalikes.size(); ++i) {
        if (!meetings[i].empty()) {
            used.push_back({lookalikes[i], std::move(meetings[i])});
        }
    }
    return used;
}

}  // namespace zmap
