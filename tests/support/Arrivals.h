#pragma once

// Maps arriving in the tests, and what the tests see of the grid's writes.
#include "model/Document.h"

// A map arriving with its cells only, for the tests whose map has no file, name or options.

namespace zmap::test_support {

inline void ArriveWithCells(Document& document, const Map& grid,
                            Arrival arrival = Arrival::AsSaved) {
    ArrivingMap map;
    map.grid = grid;
    map.arrival = arrival;
    document.Arrive(map);
}

// The map as it is arrives again: its history starts here, clean, as after a load.
inline void StartHistoryHere(Document& document) {
    ArrivingMap map;
    map.grid = document.Grid();
    if (document.HasFilePath()) {
        map.path = document.FilePath();
    }
    map.stamp = document.FileOnDisk();
    map.name = document.Name();
    map.options = document.Options();
    document.Arrive(map);
}

// Counts the document's notices that carry kCellsChanged from now on: how a test sees that the
// grid was written, or not.
class CellNotices {
  public:
    explicit CellNotices(Document& document) : document_(document) {
        id_ = document_.Subscribe([this](unsigned changes) {
            if ((changes & kCellsChanged) != 0) {
                ++count_;
            }
        });
    }
    ~CellNotices() { document_.Unsubscribe(id_); }
    CellNotices(const CellNotices&) = delete;
    CellNotices& operator=(const CellNotices&) = delete;
    int Count() const { return count_; }

  private:
    Document& document_;
    int id_ = 0;
    int count_ = 0;
};

}  // namespace zmap::test_support
