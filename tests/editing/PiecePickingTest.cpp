/*
 * Checks picking a piece out of the level: SlotUnderCursor turns the cursor and the scroll
 * position into a grid cell and reads its slot, and PickPieceUnderCursor hands a usable slot to
 * the tools, which also switches edit mode to build mode. The fixture lays out one cell of each
 * awkward kind side by side, so a test reaches them by moving cursorX alone.
 */
#include "editing/PiecePicking.h"
#include "editing/ToolTable.h"
#include "support/Arrivals.h"

#include <gtest/gtest.h>

namespace zmap {
namespace {

class PiecePickingTest : public ::testing::Test {
  protected:
    // The cursor is relative to the view: column 10 + 2 is 12, and row 2 plus the two scrolled
    // rows is 4, so it starts on the cell holding 7.
    void SetUp() override {
        document.SetCell(4, 12, 7);    // under the cursor below
        document.SetCell(4, 13, 56);   // a slot without a code
        document.SetCell(4, 14, 300);  // not a slot
        view.scrollX = 10;
        view.scrollY = 13;  // two rows scrolled away
        view.cursorX = 2;
        view.cursorY = 2;
        tools.selectedSlot = 3;
    }
    Document document;
    ViewState view;
    ToolState tools;
};

TEST_F(PiecePickingTest, TheKeyPicksThePieceUnderTheCursorInBuildMode) {
    EXPECT_EQ(SlotUnderCursor(document, view), 7);
    PickPieceUnderCursor(tools, document, view);
    EXPECT_EQ(tools.selectedSlot, 7);
}

TEST_F(PiecePickingTest, EmptyCodeLessOrForeignCellsLeaveTheTools) {
    // Created after SetUp has written its cells, so it counts only what happens during the
    // picking.
    const test_support::CellNotices written(document);
    for (const Tool tool : {Tool::Build, Tool::Edit}) {
        for (const int cursorX : {3, 4, 5, 480}) {  // code-less, foreign, empty, outside
            SCOPED_TRACE(::testing::Message()
                         << "tool " << RowOf(tool).name << " column " << cursorX);
            view.cursorX = static_cast<int16_t>(cursorX);
            tools.currentTool = tool;
            tools.selectedSlot = tool == Tool::Edit ? -1 : 3;
            const ToolState before = tools;
            // The slot without a code is still reported as 56, and it is the picking that refuses
            // it. The value 300 is no slot at all and already reads as -1.
            EXPECT_EQ(SlotUnderCursor(document, view), cursorX == 3 ? 56 : -1);
            PickPieceUnderCursor(tools, document, view);
            EXPECT_EQ(tools.currentTool, before.currentTool);
            EXPECT_EQ(tools.selectedSlot, before.selectedSlot);
        }
    }
    EXPECT_EQ(written.Count(), 0) << "picking writes nothing";
}

TEST_F(PiecePickingTest, InEditModeThePickedPieceSwitchesToBuildMode) {
    tools.currentTool = Tool::Edit;
    tools.selectedSlot = -1;
    view.cursorX = 2;
    PickPieceUnderCursor(tools, document, view);
    EXPECT_EQ(tools.currentTool, Tool::Build);
    EXPECT_EQ(tools.selectedSlot, 7);
}

TEST(PieceToolTip, NameAndCode) {
    EXPECT_EQ(PieceToolTip(1), "Brick (code 4)");
    EXPECT_EQ(PieceToolTip(56), "Start marker (no code)");
    EXPECT_EQ(PieceToolTip(74), "Ogre boss (no code)");
    EXPECT_EQ(PieceToolTip(-1), "");
    EXPECT_EQ(PieceToolTip(98), "");
}

}  // namespace
}  // namespace zmap
