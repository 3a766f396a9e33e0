#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "model/Map.h"

namespace zmap {

// Undo and redo of grid edits as whole-grid states. The history keeps the grid as it was at the
// last recorded change (the baseline); its owner records when a step ends, so one step is one
// undo state however many cells it wrote. A grid is 16 KB, so keeping whole states is simpler
// than keeping cell changes and cheap enough.
//
// The history also keeps its clean point: the place in it that matches the map's file (set by
// a save or a load). Being at that place is what "no unsaved change of the grid" means; it is
// found by position, never by comparing grids, and it is lost once the steps that lead back to
// it are dropped (a new edit after an undo past it, or the oldest states going beyond the cap).
//
// Each step keeps the name of the gesture that made it ("Fill", "Paste"), which the Edit menu
// shows; a step may have none.
class EditHistory {
  public:
    // The oldest states go first beyond this many undo steps.
    static constexpr std::size_t kMaxUndoStates = 200;

    // Ends a step: when current differs from the baseline, the baseline becomes the newest undo
    // state, the redo states are dropped and current is the new baseline. An unchanged grid
    // records nothing. name is the step's.
    void Record(const Map& current, const std::string& name = {});

    // Records grid first, so an edit not yet recorded is kept as a step (and can be redone),
    // then puts the previous (next) state into grid through Map::Replace. False, with grid
    // untouched, when there is nothing to undo (redo).
    bool Undo(Map& grid);
    bool Redo(Map& grid);

    // Forgets every step: current belongs to another document. The clean point is at current.
    void Reset(const Map& current);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step the next undo (redo) takes back (again); empty when there is none
    // or it has no name.
    const std::string& UndoName() const;
    const std::string& RedoName() const;

    // The baseline is what the file holds now; or no place in the history is (a map recovered
    // from a copy, whose changes no file has).
    void MarkClean() { clean_ = undo_.size(); }
    void ForgetClean() { clean_.reset(); }
    bool AtClean() const { return clean_ == undo_.size(); }

  private:
    // A grid state and the name of the step between it and the state after it.
    struct State {
        Map grid;
        std::string name;
    };

    Map baseline_;
    std::deque<State> undo_;  // oldest first
    std::deque<State> redo_;  // the next redo last
    // The clean point as the number of undo states below it; none when it cannot be reached.
    std::optional<std::size_t> clean_ = 0;
};

}  // namespace zmap
