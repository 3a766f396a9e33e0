#include "editing/PiecePicking.h"

#include <gtest/gtest.h>

namespace zmap {
namespace {

class PiecePickingTest : public ::testing::Test {
  protected:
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

TEST_F(PiecePickingTest, EmptyCodeLessOrForeignCellsAndEditModeLeaveTheSelection) {
    struct Case {
        int cursorX;
        int16_t tool;
        int slotUnderCursor;
    };
    for (const Case& c : {Case{3, kBuildTool, 56}, Case{4, kBuildTool, -1}, Case{5, kBuildTool, -1},
                          Case{2, kEditTool, 7}, Case{480, kBuildTool, -1}}) {
        view.cursorX = static_cast<int16_t>(c.cursorX);
        tools.currentTool = c.tool;
        tools.selectedSlot = c.tool == kEditTool ? -1 : 3;
        const int16_t before = tools.selectedSlot;
        EXPECT_EQ(SlotUnderCursor(document, view), c.slotUnderCursor) << c.cursorX;
        PickPieceUnderCursor(tools, document, view);
        EXPECT_EQ(tools.selectedSlot, before) << c.cursorX;
    }
    EXPECT_EQ(document.CellsRevision(), 3u) << "picking writes nothing";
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
