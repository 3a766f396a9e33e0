/*
 * Keeps the grid states on either side of the baseline: undo and redo push the baseline onto one
 * stack and take the new one from the other, and the step's name travels along. The clean point is
 * a position, so these moves leave it alone.
 */
#include "model/EditHistory.h"

#include <utility>

namespace zmap {

namespace {

const std::string kNoName;

}  // namespace

void EditHistory::Record(const Map& current, const std::string& name) {
    if (current == baseline_) {
        return;
    }
    // Saved at 3 undo states and undone to 1, a new edit makes position 3 unreachable.
    if (clean_ && *clean_ > undo_.size()) {
        clean_.reset();  // the clean state was among the redo states dropped below
    }
    undo_.push_back({baseline_, name});
    if (undo_.size() > kMaxUndoStates) {
        undo_.pop_front();
        if (clean_) {
            // Dropping the oldest state shifts positions down by one: 5 becomes 4, and 0 is gone.
            clean_ = *clean_ == 0 ? std::nullopt : std::optional<std::size_t>(*clean_ - 1);
        }
    }
    redo_.clear();
    baseline_ = current;
}

bool EditHistory::Undo(Map& grid) {
    Record(grid);
    if (undo_.empty()) {
        return false;
    }
    redo_.push_back({std::move(baseline_), std::move(undo_.back().name)});
    baseline_ = std::move(undo_.back().grid);
    undo_.pop_back();
    grid.Replace(baseline_);
    return true;
}

bool EditHistory::Redo(Map& grid) {
    // An edit not yet recorded clears the redo states here, so Redo then returns false.
    Record(grid);
    if (redo_.empty()) {
        return false;
    }
    undo_.push_back({std::move(baseline_), std::move(redo_.back().name)});
    baseline_ = std::move(redo_.back().grid);
    redo_.pop_back();
    grid.Replace(baseline_);
    return true;
}

const std::string& EditHistory::UndoName() const {
    return undo_.empty() ? kNoName : undo_.back().name;
}

const std::string& EditHistory::RedoName() const {
    return redo_.empty() ? kNoName : redo_.back().name;
}

void EditHistory::Reset(const Map& current) {
    undo_.clear();
    redo_.clear();
    baseline_ = current;
    clean_ = 0;
}

}  // namespace zmap
