#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/EditHistory.h"
#include "model/Map.h"

namespace zmap {

// What a change notice is about; a notice may carry several.
enum DocumentChange : unsigned {
    kCellsChanged = 1u << 0,   // the grid
    kFileChanged = 1u << 1,    // the path or the name
    kDirtyChanged = 1u << 2,   // the unsaved-changes flag
    kHistoryChanged = 1u << 3  // what undo and redo can do
};

// The level being edited: the grid, the file it belongs to, the name shown in the title, the
// unsaved-changes flag, a revision that every change advances, and the undo history. Every
// grid write goes through it, so whatever shows the level (the map view, the overview, the
// recovery writer) learns of a change from Revision() or from a notice instead of comparing
// copies.
//
// An edit is an explicit step: the gesture that makes it opens the step and closes it (press
// to release, Shift down to up, one fill, New), and a closed step that changed cells is one
// undo step however many cells it wrote. A write while no step is open opens one, which the
// next EndStep (or an undo, or any other command that ends steps) closes.
class Document {
  public:
    using Listener = std::function<void(unsigned changes)>;

    const Map& Grid() const { return grid_; }
    // Advances with every change of any kind; CellsRevision only with changes of the grid.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t CellsRevision() const { return cellsRevision_; }

    bool HasFilePath() const { return hasFilePath_; }
    const std::string& FilePath() const { return filePath_; }
    const std::string& Name() const { return name_; }
    bool IsDirty() const { return dirty_; }

    // Grid writes. A write that leaves a cell as it was changes nothing and notifies nobody.
    // SetCell is false for a cell outside the grid, which is not written.
    bool SetCell(int row, int column, int16_t slot);
    void FillRows(int first, int last, int16_t slot);
    void ClearCells();
    void ReplaceCells(const Map& cells);

    // The file the map belongs to; the name is set on its own, as the commands decide it.
    void SetFilePath(const std::string& path);
    void ForgetFilePath();
    void SetName(const std::string& name);
    void MarkDirty() { SetDirty(true); }
    // The map is as its file holds it (saved, loaded, or emptied by New): the grid as it is now
    // is the clean state that undo and redo compare with.
    void MarkClean();

    // Edit steps and the history. Undo and Redo close an open step first, so an edit still in
    // progress is kept as a step (and can be redone). Either leaves the map changed, unless it
    // brings back the grid as it was when last marked clean: then the map is clean again.
    // ResetHistory forgets every step: the grid belongs to another file.
    void BeginStep();
    void EndStep();
    bool StepIsOpen() const { return stepOpen_; }
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo() || stepChanged_; }
    bool CanRedo() const { return history_.CanRedo() && !stepChanged_; }
    void ResetHistory();

    // Listeners hear of every change after it is made. The id removes the listener again.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

  private:
    void SetDirty(bool dirty);
    // Undo or Redo: closes the open step, then takes the history's step into the grid.
    bool StepThroughHistory(bool (EditHistory::*step)(Map&));
    void CellsWritten();
    void Notify(unsigned changes);

    Map grid_;
    Map cleanGrid_;  // the grid when the map was last marked clean
    std::string filePath_;
    bool hasFilePath_ = false;
    std::string name_;
    bool dirty_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t cellsRevision_ = 0;

    EditHistory history_;
    bool stepOpen_ = false;
    bool stepChanged_ = false;

    struct Subscription {
        int id;
        Listener listener;
    };
    std::vector<Subscription> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace zmap
