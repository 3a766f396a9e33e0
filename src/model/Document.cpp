/*
 * Applies edits to the level and tells the listeners about them. Direct cell writes end in
 * CellsWritten, which opens a step if none is open and marks it changed; EndStep hands the
 * finished grid to the history, and undo and redo take grids back from it. The fields a notice is
 * about are updated before it is sent, and a flip of the unsaved-changes flag is merged into the
 * same notice.
 */
#include "model/Document.h"

#include <algorithm>
#include <utility>

namespace zmap {

namespace {

constexpr CellArea kWholeGrid{0, 0, kRows, kColumns};

// The smallest rectangle around every cell that differs between the two grids; empty when
// none does.
CellArea CellsThatDiffer(const Map& a, const Map& b) {
    // The bounds start inside out, so the first difference sets all four. Differences at (2, 5)
    // and (4, 3) give top 2, bottom 4, left 3 and right 5, so the result is {2, 3, 3, 3}.
    int top = kRows, left = kColumns, bottom = -1, right = -1;
    const auto& x = a.Cells();
    const auto& y = b.Cells();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::size_t i = static_cast<std::size_t>(row * kColumns + column);
            if (x[i] != y[i]) {
                top = std::min(top, row);
                bottom = row;
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
    }
    if (bottom < 0) {
        return {};
    }
    return {top, left, bottom - top + 1, right - left + 1};
}

}  // namespace

bool Document::SetCell(int row, int column, int16_t slot) {
    if (!Map::Contains(row, column)) {
        return false;
    }
    if (grid_.Get(row, column) != slot) {
        grid_.Set(row, column, slot);
        CellsWritten({row, column, 1, 1});
    }
    return true;
}

void Document::FillRows(int first, int last, int16_t slot) {
    // The fill goes into a copy that ReplaceCells compares with the grid, so it sends at most one
    // notice, however many rows it covers.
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
    const CellArea changed = CellsThatDiffer(grid_, cells);
    grid_.Replace(cells);
    CellsWritten(changed);
}

void Document::SetFilePath(const std::string& path) {
    // ForgetFilePath leaves the old text in filePath_, so equal text alone does not mean that the
    // path is already set.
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

void Document::EditOption(MapOption option, const std::string& text, OptionEdit edit) {
    std::string* field = nullptr;
    switch (option) {
        case MapOption::CalcName:
            field = &options_.calcName;
            break;
        case MapOption::MapType:
            field = &options_.mapType;
            break;
        case MapOption::Time:
            field = &options_.time;
            break;
        case MapOption::Background:
            field = &options_.background;
            break;
    }
    unsigned changes = 0;
    if (*field != text) {
        *field = text;
        changes |= kOptionsChanged;
    }
    const bool isList = option == MapOption::MapType || option == MapOption::Background;
    if (isList && edit == OptionEdit::ByUser) {
        optionChanged_ = true;
    }
    changes |= UpdateDirty();
    if (changes != 0) {
        Notify(changes);
    }
}

void Document::MarkClean() {
    // The open step must be recorded first: the clean point is a count of undo states, and marked
    // earlier it would fall one step behind the saved grid.
    EndStep();
    history_.MarkClean();
    optionChanged_ = false;
    if (const unsigned changes = UpdateDirty()) {
        Notify(changes);
    }
}

void Document::Arrive(const ArrivingMap& map) {
    // The open step is dropped, not ended, since Reset below discards the history it would go
    // into.
    stepOpen_ = false;
    stepChanged_ = false;
    stepName_.clear();
    grid_.Replace(map.grid);
    changedCells_ = kWholeGrid;
    history_.Reset(grid_);
    if (map.arrival == Arrival::Unsaved) {
        history_.ForgetClean();
    }
    unsigned changes = kCellsChanged | kHistoryChanged | kMapReplaced;
    // Compared before the fields below are overwritten; two maps without a file count as having
    // the same path.
    const bool samePath = map.path ? hasFilePath_ && filePath_ == *map.path : !hasFilePath_;
    if (!samePath || name_ != map.name) {
        changes |= kFileChanged;
    }
    hasFilePath_ = map.path.has_value();
    if (map.path) {
        filePath_ = *map.path;
    }
    fileOnDisk_ = map.path ? map.stamp : std::nullopt;
    name_ = map.name;
    if (options_ != map.options) {
        options_ = map.options;
        changes |= kOptionsChanged;
    }
    optionChanged_ = false;
    Notify(changes | UpdateDirty());
}

void Document::StartNewMap(const std::string& name) {
    EndStep();  // an edit in progress stays a step of its own
    BeginStep("New");
    ClearCells();
    EndStep();
    ForgetFilePath();
    SetName(name);
    // Marked clean after the emptying is recorded, so undoing that step moves off the clean point
    // and the map has unsaved changes again.
    MarkClean();
    unsigned changes = kMapReplaced;
    if (options_ != MapOptions{}) {
        options_ = MapOptions{};
        changes |= kOptionsChanged;
    }
    Notify(changes);
}

unsigned Document::UpdateDirty() {
    const bool dirty = optionChanged_ || stepChanged_ || !history_.AtClean();
    if (dirty == dirty_) {
        return 0;
    }
    dirty_ = dirty;
    return kDirtyChanged;
}

void Document::BeginStep(const std::string& name) {
    // An unnamed call on an open step keeps the name it has.
    if (!stepOpen_ || !name.empty()) {
        stepName_ = name;
    }
    stepOpen_ = true;
}

void Document::EndStep() {
    // The flags are cleared first, because UpdateDirty below must not count a step that is already
    // closed.
    const bool changed = stepChanged_;
    stepOpen_ = false;
    stepChanged_ = false;
    const std::string name = std::move(stepName_);
    stepName_.clear();
    if (changed) {
        // The step may have put every cell back as it was; the history then records nothing.
        history_.Record(grid_, name);
        // Sent even when nothing was recorded, because CanUndo had been counting the open step.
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
    // Ending the step here records it under its name; the Record call inside the history's own
    // Undo and Redo passes none.
    EndStep();
    const Map before = grid_;
    if (!(history_.*step)(grid_)) {
        return false;
    }
    changedCells_ = CellsThatDiffer(before, grid_);
    Notify(kCellsChanged | kHistoryChanged | UpdateDirty());
    return true;
}

int Document::Subscribe(Listener listener) {
    return listeners_.Subscribe(std::move(listener));
}

void Document::Unsubscribe(int id) {
    listeners_.Unsubscribe(id);
}

void Document::CellsWritten(const CellArea& cells) {
    changedCells_ = cells;
    const bool historyChanges = !stepChanged_;  // Undo becomes possible with the first write
    stepOpen_ = true;
    stepChanged_ = true;
    Notify(kCellsChanged | (historyChanges ? kHistoryChanged : 0u) | UpdateDirty());
}

void Document::Notify(unsigned changes) {
    // Advanced first, so a listener that reads Revision() sees the new value.
    ++revision_;
    listeners_.Tell(changes);
}

}  // namespace zmap
