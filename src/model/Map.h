#pragma once

#include <array>
#include <cstdint>

namespace zmap {

inline constexpr int kRows = 16;
inline constexpr int kColumns = 501;
inline constexpr int kCellCount = kRows * kColumns;
inline constexpr int16_t kEmptyCell = -1;

// The level grid: 16 rows (0 = top) by 501 columns (0 = left end) of palette slot indices,
// -1 for an empty cell. Every change to the grid goes through the few members below; the
// document (model/Document.h) tracks the changes and keeps the undo history on top of them.
class Map {
  public:
    Map() { Clear(); }

    static constexpr bool Contains(int row, int column) {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns;
    }

    // Precondition: Contains(row, column).
    int16_t Get(int row, int column) const { return cells_[Index(row, column)]; }

    // Writes one cell; a cell outside the grid is not written and the call returns false.
    bool Set(int row, int column, int16_t slot) {
        if (!Contains(row, column)) {
            return false;
        }
        cells_[Index(row, column)] = slot;
        return true;
    }

    // Writes slot into every column of rows first..last (clamped to the grid).
    void FillRows(int first, int last, int16_t slot);

    // Empties every cell.
    void Clear() { cells_.fill(kEmptyCell); }

    // Replaces the whole grid, for a load that has parsed into a copy.
    void Replace(const Map& other) { cells_ = other.cells_; }

    const std::array<int16_t, kCellCount>& Cells() const { return cells_; }

    friend bool operator==(const Map&, const Map&) = default;

  private:
    static constexpr int Index(int row, int column) { return row * kColumns + column; }

    std::array<int16_t, kCellCount> cells_{};
};

}  // namespace zmap
