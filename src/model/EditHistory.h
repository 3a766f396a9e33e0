#pragma once

#include <cstddef>
#include <deque>

#include "model/Map.h"

namespace zmap {

// Undo and redo of grid edits as whole-grid states. The history keeps the grid as it was at the
// last recorded change (the baseline); the window records at the end of each gesture (a drag, a
// Shift stroke, a fill, New), so one gesture is one step however many cells it wrote. A grid is
// 16 KB, so keeping whole states is simpler than keeping cell changes and cheap enough.
class EditHistory {
  public:
    // The oldest states go first beyond this many undo steps.
    static constexpr std::size_t kMaxUndoStates = 200;

    // Ends a step: when current differs from the baseline, the baseline becomes the newest undo
    // state, the redo states are dropped and current is the new baseline. An unchanged grid
    // records nothing.
    void Record(const Map& current);

    // Records grid first, so an edit not yet recorded is kept as a step (and can be redone),
    // then puts the previous (next) state into grid through Map::Replace. False, with grid
    // untouched, when there is nothing to undo (redo).
    bool Undo(Map& grid);
    bool Redo(Map& grid);

    // Forgets every step: current belongs to another document.
    void Reset(const Map& current);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // current differs from the last recorded state: Undo would record it as a step first.
    bool HasUnrecordedChange(const Map& current) const { return !(current == baseline_); }

  private:
    Map baseline_;
    std::deque<Map> undo_;  // oldest first
    std::deque<Map> redo_;  // the next redo last
};

}  // namespace zmap
