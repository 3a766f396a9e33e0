/*
 * Takes changes to the level through one pattern: compare first and return quietly if nothing
 * differs, then store the new state, work out the unsaved-changes flag, and tell listeners last.
 * Ordinary grid writes meet in CellsWritten, which also marks the step as changed; undo, redo and
 * Arrive raise the cells revision themselves because they leave no step open. EndStep hands the
 * finished grid to the history. UpdateDirty reads the option flag, the step flag and the history,
 * so it must run after all three are up to date.
 */
#include "model/Document.h"

#include <algorithm>
#include <utility>

namespace zmap {

bool Document::SetCell(int row, int column, int16_t slot) {
    if (!Map::Contains(row, column)) {
        return false;
    }
    if (grid_.Get(row, column) != slot) {
        grid_.Set(row, column, slot);
        CellsWritten();
    }
    return true;
}

void Document::FillRows(int first, int last, int16_t slot) {
    // The fill runs on a copy so that ReplaceCells can see whether any cell differs, and so that
    // many rows give one notice.
    Map filled = grid_;
    filled.FillRows(first, last, slot);
    ReplaceCells(filled);
}

void Document::ClearCells() {
    ReplaceCells(Map{});
}

void Document::ReplaceCells(const Map& cells) {
    if (cells == grid_) {
        return;
    }
    grid_.Replace(cells);
    CellsWritten();
}

void Document::SetFilePath(const std::string& path) {
    if (hasFilePath_ && filePath_ == path) {
        return;
    }
    filePath_ = path;
    hasFilePath_ = true;
    fileOnDisk_.reset();  // the stamp was another file's
    Notify(kFileChanged);
}

void Document::ForgetFilePath() {
    if (!hasFilePath_) {
        return;
    }
    hasFilePath_ = false;
    fileOnDisk_.reset();
    Notify(kFileChanged);
}

void Document::SetName(const std::string& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
    Notify(kFileChanged);
}

void Document::NoteOptionChanged() {
    optionChanged_ = true;
    if (const unsigned changes = UpdateDirty()) {
        Notify(changes);
    }
}

void Document::MarkClean() {
    EndStep();
    history_.MarkClean();
    optionChanged_ = false;
    if (const unsigned changes = UpdateDirty()) {
        Notify(changes);
    }
}

void Document::Arrive(const Map& grid, Arrival arrival) {
    stepOpen_ = false;
    stepChanged_ = false;
    grid_.Replace(grid);
    ++cellsRevision_;
    history_.Reset(grid_);
    if (arrival == Arrival::Unsaved) {
        history_.ForgetClean();
    }
    optionChanged_ = false;
    Notify(kCellsChanged | kHistoryChanged | kMapReplaced | UpdateDirty());
}

void Document::StartNewMap(const std::string& name) {
    EndStep();  // an edit in progress stays a step of its own
    ClearCells();
    // The emptied grid is recorded before MarkClean, so the clean point lies on it: with 3 undo
    // states before and some cells to clear, it becomes 4, and an undo back to 3 shows unsaved
    // changes.
    EndStep();
    ForgetFilePath();
    SetName(name);
    MarkClean();
    Notify(kMapReplaced);
}

unsigned Document::UpdateDirty() {
    const bool dirty = optionChanged_ || stepChanged_ || !history_.AtClean();
    if (dirty == dirty_) {
        return 0;
    }
    dirty_ = dirty;
    return kDirtyChanged;
}

void Document::BeginStep() {
    stepOpen_ = true;
}

void Document::EndStep() {
    // Kept aside because the flag must be down before UpdateDirty reads it.
    const bool changed = stepChanged_;
    stepOpen_ = false;
    stepChanged_ = false;
    if (changed) {
        // The step may have put every cell back as it was; the history then records nothing.
        history_.Record(grid_);
        Notify(kHistoryChanged | UpdateDirty());
    }
}

bool Document::Undo() {
    return StepThroughHistory(&EditHistory::Undo);
}

bool Document::Redo() {
    return StepThroughHistory(&EditHistory::Redo);
}

bool Document::StepThroughHistory(bool (EditHistory::*step)(Map&)) {
    EndStep();
    if (!(history_.*step)(grid_)) {
        return false;
    }
    ++cellsRevision_;
    Notify(kCellsChanged | kHistoryChanged | UpdateDirty());
    return true;
}

int Document::Subscribe(Listener listener) {
    return listeners_.Subscribe(std::move(listener));
}

void Document::Unsubscribe(int id) {
    listeners_.Unsubscribe(id);
}

void Document::CellsWritten() {
    ++cellsRevision_;
    // Read before the flag is raised below, so later writes in the same step do not repeat
    // kHistoryChanged.
    const bool historyChanges = !stepChanged_;  // Undo becomes possible with the first write
    stepOpen_ = true;
    stepChanged_ = true;
    Notify(kCellsChanged | (historyChanges ? kHistoryChanged : 0u) | UpdateDirty());
}

void Document::Notify(unsigned changes) {
    // Advanced before the listeners run, so one that reads Revision() sees the new number.
    ++revision_;
    listeners_.Tell(changes);
}

}  // namespace zmap
