#include "model/EditHistory.h"

#include <gtest/gtest.h>

#include <cstddef>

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
    EXPECT_TRUE(history.HasUnrecordedChange(grid));
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_EQ(grid, Marked(1));
    ASSERT_TRUE(history.Redo(grid));
    EXPECT_EQ(grid.Get(3, 3), 4);
    EXPECT_FALSE(history.HasUnrecordedChange(grid));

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
    EXPECT_FALSE(history.HasUnrecordedChange(loaded));
    grid = loaded;
    EXPECT_FALSE(history.Undo(grid));
    EXPECT_EQ(grid, loaded);
}

}  // namespace
}  // namespace zmap
