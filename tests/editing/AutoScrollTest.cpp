#include "editing/AutoScroll.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapMouseParts.h"
#include "editing/Selection.h"
#include "editing/ToolChoice.h"

namespace zmap {
namespace {

TEST(AutoScrollTest, TheStepGrowsTowardTheEdgeOfTheMapArea) {
    // The default map area is 625 x 256 pixels.
    const ViewState view;
    const struct {
        double x, y;
        AutoScrollStep step;
    } cases[] = {
        {300, 128, {0, 0}}, {24, 128, {0, 0}},           {23, 128, {-1, 0}}, {12, 128, {-3, 0}},
        {0, 128, {-4, 0}},  {-50, 128, {-4, 0}},         {601, 128, {0, 0}}, {602, 128, {1, 0}},
        {625, 128, {4, 0}}, {900, 128, {4, 0}},          {300, 5, {0, -3}},  {300, 250, {0, 3}},
        {5, 250, {-3, 3}},  {std::nan(""), 128, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutoScrollStepAt(view, c.x, c.y), c.step) << c.x << "," << c.y;
    }
    // A larger box has its edges further out.
    ViewState large;
    large.surfaceWidth = 1245;
    EXPECT_EQ(AutoScrollStepAt(large, 625, 128), (AutoScrollStep{0, 0}));
    EXPECT_EQ(AutoScrollStepAt(large, 1225, 128), (AutoScrollStep{4, 0}));
}

class AutoScrollDragTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
};

TEST_F(AutoScrollDragTest, SelectionsRectanglesAndShiftStrokesScrollAndReachTheCellsInView) {
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, 0));
    EXPECT_FALSE(DragAutoScrolls(Target(), kLeftButton, 0)) << "placing a piece does not";
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, kShiftKey)) << "no stroke in progress";
    EXPECT_FALSE(DragAutoScrolls(Target(), kRightButton, 0)) << "erasing does not";

    // An edit-mode selection dragged to the right edge grows as the view scrolls under it.
    ChooseTool(tools, Tool::Edit);
    MouseDown(Target(), kLeftButton, 0, 40, 40);
    MouseMove(Target(), kLeftButton, 0, 620, 40);
    ASSERT_TRUE(DragAutoScrolls(Target(), kLeftButton, 0));
    const int right = selection.area->Right();
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(ScrollBy(view, tabs, AutoScrollStepAt(view, 620, 40)));
        MouseMove(Target(), kLeftButton, 0, 620, 40);
    }
    EXPECT_EQ(view.scrollX, 15) << "three columns a tick five pixels from the edge";
    EXPECT_EQ(selection.area->Right(), right + 15);
    EXPECT_EQ(selection.area->left, 2) << "the press cell stays";
    MouseUp(Target(), kLeftButton, 0, 620, 40);
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, 0));

    // A rectangle drag and a Shift stroke scroll too; a pan does not.
    ChooseTool(tools, Tool::Rectangle);
    tools.selectedSlot = 3;
    MouseDown(Target(), kLeftButton, 0, 40, 40);
    EXPECT_TRUE(DragAutoScrolls(Target(), kLeftButton, 0));
    MouseUp(Target(), kLeftButton, 0, 40, 40);
    EndMapGesture(document);
    ChooseTool(tools, Tool::Build);
    MouseMove(Target(), 0, kShiftKey, 40, 40);
    EXPECT_TRUE(DragAutoScrolls(Target(), 0, kShiftKey));
    EndMapGesture(document);  // Shift went up
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, kShiftKey));
    bars.horizontalDragging = true;
    EXPECT_FALSE(DragAutoScrolls(Target(), kLeftButton, 0));
}

TEST(AutoScrollTest, ScrollingStopsAtTheScrollBarsEnds) {
    const TabSizes tabs;
    ViewState view;
    EXPECT_FALSE(ScrollBy(view, tabs, {-4, -4}));
    view.scrollX = static_cast<int16_t>(tabs.MaxScrollX() - 1);
    EXPECT_TRUE(ScrollBy(view, tabs, {4, 0}));
    EXPECT_EQ(view.scrollX, tabs.MaxScrollX());
    EXPECT_FALSE(ScrollBy(view, tabs, {4, 0}));
    // At 400 % the rows do not all fit: a step down shows the next row.
    view.zoomSize = 64;
    EXPECT_TRUE(ScrollBy(view, tabs, {0, 1}));
    EXPECT_EQ(RowOffset(view.scrollY), 1);
}

}  // namespace
}  // namespace zmap
