#include "model/Document.h"

#include <gtest/gtest.h>

namespace zmap {
namespace {

// One gesture that writes a cell, as a command does it: a step, then the map marked changed.
void Place(Document& document, int column, int16_t slot) {
    document.EndStep();
    document.SetCell(0, column, slot);
    document.EndStep();
    document.MarkDirty();
}

TEST(DocumentTest, UndoAndRedoBackToTheCleanGridMakeTheMapCleanAgain) {
    Document document;
    Place(document, 0, 1);
    document.MarkClean();  // saved with one cell
    Place(document, 1, 2);
    Place(document, 2, 3);

    struct Step {
        bool (Document::*action)();
        bool dirty;
    };
    const Step steps[] = {
        {&Document::Undo, true},  {&Document::Undo, false},  // back at the saved grid
        {&Document::Undo, true},                             // before the save: a change again
        {&Document::Redo, false}, {&Document::Redo, true},  {&Document::Redo, true},
        {&Document::Undo, true},  {&Document::Undo, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        EXPECT_TRUE((document.*step.action)());
        EXPECT_EQ(document.IsDirty(), step.dirty);
    }
}

TEST(DocumentTest, AFreshMapIsCleanAgainWhenEveryEditIsUndone) {
    Document document;
    unsigned heard = 0;
    document.Subscribe([&](unsigned changes) { heard |= changes; });
    Place(document, 4, 5);
    heard = 0;
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.IsDirty());
    EXPECT_NE(heard & kDirtyChanged, 0u);
}

TEST(DocumentTest, AnEditStillInProgressIsAChangeUntilUndone) {
    Document document;
    document.MarkClean();
    document.BeginStep();
    document.SetCell(3, 3, 7);
    document.MarkDirty();
    ASSERT_TRUE(document.Undo());  // closes the open step, then takes it back
    EXPECT_FALSE(document.IsDirty());
    ASSERT_TRUE(document.Redo());
    EXPECT_TRUE(document.IsDirty());
}

}  // namespace
}  // namespace zmap
