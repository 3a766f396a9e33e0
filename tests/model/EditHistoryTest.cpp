#include "model/EditHistory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zmap {
namespace {

// A grid told apart from the others by the slot in its top left cell.
Map Marked(int slot) {
    Map map;
    map.Set(0, 0, static_cast<int16_t>(slot));
    return map;
}

class EditHistoryTest : public ::testing::Test {
  protected:
    // Records states 1..count on top of the empty start.
    void RecordSteps(int count) {
        for (int step = 1; step <= count; ++step) {
            grid.Set(0, 0, static_cast<int16_t>(step));
            history.Record(grid);
        }
    }

    EditHistory history;
    Map grid;
};

TEST_F(EditHistoryTest, UndoAndRedoWalkTheRecordedStatesAndStopAtTheEnds) {
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(grid));
    EXPECT_FALSE(history.Redo(grid));
    EXPECT_EQ(grid, Map{});

    RecordSteps(3);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    for (int expected : {2, 1, -1}) {
        ASSERT_TRUE(history.Undo(grid));
        EXPECT_EQ(grid, Marked(expected));
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(grid));
    EXPECT_EQ(grid, Map{});

    for (int expected : {1, 2, 3}) {
        ASSERT_TRUE(history.Redo(grid));
        EXPECT_EQ(grid, Marked(expected));
    }
    EXPECT_FALSE(history.Redo(grid));
    EXPECT_EQ(grid, Marked(3));
}

TEST_F(EditHistoryTest, RecordingAnUnchangedGridAddsNoStep) {
    history.Record(grid);
    EXPECT_FALSE(history.CanUndo());
    RecordSteps(1);
    history.Record(grid);
    history.Record(grid);
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(grid, Map{});
    // A change that is undone back to the baseline leaves the redo state alone, too.
    history.Record(grid);
    EXPECT_TRUE(history.CanRedo());
}

TEST_F(EditHistoryTest, ANewChangeDropsTheRedoStates) {
    RecordSteps(2);
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_TRUE(history.CanRedo());
    grid.Set(5, 5, 9);
    history.Record(grid);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(grid));
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_EQ(grid, Marked(1));
}

TEST_F(EditHistoryTest, UndoAndRedoFirstRecordAnEditNotYetRecorded) {
    RecordSteps(1);
    grid.Set(3, 3, 4);  // not recorded
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_EQ(grid, Marked(1));
    ASSERT_TRUE(history.Redo(grid));
    EXPECT_EQ(grid.Get(3, 3), 4);
    EXPECT_FALSE(history.CanRedo());

    // Before a redo, an unrecorded edit is a new change: it stays, and the redo is gone.
    ASSERT_TRUE(history.Undo(grid));
    grid.Set(7, 7, 2);
    EXPECT_FALSE(history.Redo(grid));
    EXPECT_EQ(grid.Get(7, 7), 2);
    EXPECT_EQ(grid.Get(0, 0), 1);
}

TEST_F(EditHistoryTest, KeepsOnlyTheNewestStatesUpToTheCap) {
    const int steps = static_cast<int>(EditHistory::kMaxUndoStates) + 5;
    RecordSteps(steps);
    std::size_t undone = 0;
    while (history.Undo(grid)) {
        ++undone;
    }
    EXPECT_EQ(undone, EditHistory::kMaxUndoStates);
    EXPECT_EQ(grid, Marked(5));  // the empty start and states 1..4 were dropped
    while (history.Redo(grid)) {
    }
    EXPECT_EQ(grid, Marked(steps));
}

TEST_F(EditHistoryTest, ResetForgetsEveryStepAndStartsFromTheGivenGrid) {
    RecordSteps(2);
    ASSERT_TRUE(history.Undo(grid));
    const Map loaded = Marked(40);
    history.Reset(loaded);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(history.AtClean());
    grid = loaded;
    EXPECT_FALSE(history.Undo(grid));
    EXPECT_EQ(grid, loaded);
}

// The clean point is a place in the history: undo and redo reach it again by position, and it
// is gone once the states that lead back to it are dropped.
TEST_F(EditHistoryTest, TheCleanPointIsAPlaceInTheHistory) {
    struct Case {
        const char* what;
        void (*apply)(EditHistory&, Map&);
        bool atClean;
    };
    RecordSteps(2);
    history.MarkClean();  // saved at state 2
    const Case cases[] = {
        {"saved", [](EditHistory&, Map&) {}, true},
        {"undone past it", [](EditHistory& h, Map& g) { h.Undo(g); }, false},
        {"redone to it", [](EditHistory& h, Map& g) { h.Redo(g); }, true},
        {"an edit on top",
         [](EditHistory& h, Map& g) {
             g.Set(9, 9, 1);
             h.Record(g);
         },
         false},
        {"undone back to it", [](EditHistory& h, Map& g) { h.Undo(g); }, true},
        {"an edit writing the saved cells again after an undo",
         [](EditHistory& h, Map& g) {
             h.Undo(g);  // state 1; the saved state 2 waits as a redo
             g.Set(0, 0, 2);
             h.Record(g);  // the same cells as saved, but a new step: the redo is gone
         },
         false},
        {"a redo cannot come back to it", [](EditHistory& h, Map& g) { h.Redo(g); }, false},
        {"undone", [](EditHistory& h, Map& g) { h.Undo(g); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(history, grid);
        EXPECT_EQ(history.AtClean(), c.atClean);
    }

    // Dropped beyond the cap: no number of undos leads back to it.
    grid = Map{};
    history.Reset(grid);
    EXPECT_TRUE(history.AtClean());
    RecordSteps(static_cast<int>(EditHistory::kMaxUndoStates) + 1);
    while (history.Undo(grid)) {
        EXPECT_FALSE(history.AtClean());
    }
    EXPECT_FALSE(history.AtClean());

    // A recovered map: no place is clean until one is marked.
    history.Reset(grid);
    history.ForgetClean();
    EXPECT_FALSE(history.AtClean());
    history.MarkClean();
    EXPECT_TRUE(history.AtClean());
}

// Each step keeps its gesture's name through undo and redo, also once the oldest steps are gone.
TEST_F(EditHistoryTest, UndoAndRedoNameTheStepTheyWouldTakeNext) {
    const auto named = [this](int count) {
        for (int step = 1; step <= count; ++step) {
            grid.Set(0, 0, static_cast<int16_t>(step));
            history.Record(grid, "Step " + std::to_string(step));
        }
    };
    const int cap = static_cast<int>(EditHistory::kMaxUndoStates);
    struct Case {
        const char* what;
        std::function<void(EditHistory&, Map&)> act;
        std::string undo;
        std::string redo;
    };
    const std::vector<Case> cases = {
        {"nothing recorded", [](EditHistory&, Map&) {}, "", ""},
        {"three steps", [&](EditHistory&, Map&) { named(3); }, "Step 3", ""},
        {"one undone",
         [&](EditHistory& h, Map& g) {
             named(3);
             h.Undo(g);
         },
         "Step 2", "Step 3"},
        {"every one undone",
         [&](EditHistory& h, Map& g) {
             named(3);
             while (h.Undo(g)) {
             }
         },
         "", "Step 1"},
        {"undone and redone",
         [&](EditHistory& h, Map& g) {
             named(3);
             h.Undo(g);
             h.Undo(g);
             h.Redo(g);
         },
         "Step 2", "Step 3"},
        {"a step with no name",
         [&](EditHistory& h, Map& g) {
             named(1);
             g.Set(1, 1, 9);
             h.Record(g);
         },
         "", ""},
        {"a new step after an undo",
         [&](EditHistory& h, Map& g) {
             named(3);
             h.Undo(g);
             g.Set(1, 1, 9);
             h.Record(g, "Paste");
         },
         "Paste", ""},
        {"past the cap, every one undone",
         [&](EditHistory& h, Map& g) {
             named(cap + 5);
             while (h.Undo(g)) {
             }
         },
         "", "Step 6"},
        {"past the cap, all undone and one redone",
         [&](EditHistory& h, Map& g) {
             named(cap + 5);
             while (h.Undo(g)) {
             }
             h.Redo(g);
         },
         "Step 6", "Step 7"},
        {"reset",
         [&](EditHistory& h, Map& g) {
             named(3);
             h.Undo(g);
             h.Reset(g);
         },
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        history = EditHistory{};
        grid = Map{};
        c.act(history, grid);
        EXPECT_EQ(history.UndoName(), c.undo);
        EXPECT_EQ(history.RedoName(), c.redo);
    }
}

}  // namespace
}  // namespace zmap
