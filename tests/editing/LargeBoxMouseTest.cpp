// The map mouse in a map box larger than the default: the bars' parts answer where they are
// drawn, the tabs travel their whole troughs over the box's ranges, and the map area takes the
// rest.
#include <gtest/gtest.h>

#include "editing/MapMouse.h"

namespace zmap {
namespace {

constexpr int kNone = 0;

class LargeBoxMouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.surfaceWidth = 1600;  // map area 1580 x 680; arrows at 1560 and 660
        view.surfaceHeight = 700;
    }
    MapMouseTarget Target() { return {document, view, bars, tools, toolSet, captions, TabSizes{}}; }
    void Down(int buttons, float x, float y) { MouseDown(Target(), buttons, kNone, x, y); }
    void Move(int buttons, float x, float y) { MouseMove(Target(), buttons, kNone, x, y); }
    void Up(int buttons, float x, float y) { MouseUp(Target(), buttons, kNone, x, y); }
    void Click(float x, float y, int button = kLeftButton) {
        Down(button, x, y);
        Up(button, x, y);
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    ToolState tools;
    ToolSet toolSet;
    StatusCaptions captions;
};

TEST_F(LargeBoxMouseTest, ArrowsAndTheCornerAnswerAlongTheBoxsEdges) {
    Click(1570, 690);  // right arrow
    EXPECT_EQ(view.scrollX, 1);
    Click(10, 690);  // left arrow
    EXPECT_EQ(view.scrollX, 0);
    Click(1590, 670);  // down arrow: all 16 rows are in view at 100 %
    EXPECT_EQ(view.scrollY, 0);
    view.zoomSize = 64;  // 10 whole rows
    Click(1590, 670);
    EXPECT_EQ(view.scrollY, 1);
    Click(1590, 10);  // up arrow
    EXPECT_EQ(view.scrollY, 0);
    view.zoomSize = kStandardZoom;
    // Where the default box had its bars, the map is: beside the level's last row, and below it
    // (where no cell of the level is).
    Click(630, 250);
    EXPECT_EQ(view.scrollY, 0);
    EXPECT_FALSE(bars.downArrowDown);
    EXPECT_EQ(captions.xyPos, "39, 15");
    Click(610, 270);
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_FALSE(bars.rightArrowDown);
    EXPECT_EQ(captions.xyPos, "");
    view.zoomSize = 40;
    Click(1590, 690);  // corner box
    EXPECT_EQ(view.zoomSize, kStandardZoom);
}

TEST_F(LargeBoxMouseTest, CellsAcrossTheWholeAreaAreWrittenAndNoneBelowTheLevel) {
    tools.selectedSlot = 3;
    Click(1575, 250);  // (1575 - 8) / 16 = 97.9, (250 - 8) / 16 = 15.1
    EXPECT_EQ(view.cursorX, 98);
    EXPECT_EQ(view.cursorY, 15);
    EXPECT_TRUE(view.cursorOnLevel);
    EXPECT_EQ(document.Grid().Get(15, 98), 3);
    EXPECT_EQ(captions.xyPos, "98, 15");
    // (670 - 8) / 16 = 41.4: below the last row, where the level ends.
    Click(1575, 670, kRightButton);
    EXPECT_EQ(document.Grid().Get(15, 98), 3);
    EXPECT_FALSE(view.cursorOnLevel);
    EXPECT_EQ(captions.xyPos, "");
}

TEST_F(LargeBoxMouseTest, TabDragsTravelTheWholeTroughSlowlyOrQuickly) {
    // The horizontal tab spans 20..134 at ScrollX 0 and ends at the right arrow (1560) at 403,
    // where column 500 is the last of the 98 whole columns in view.
    Down(kLeftButton, 70, 690);
    ASSERT_TRUE(bars.horizontalDragging);
    int last = 0;
    for (int x = 71; x <= 70 + 1426; ++x) {  // one pixel at a time, the whole travel
        Move(kLeftButton, static_cast<float>(x), 300);
        ASSERT_GE(view.scrollX, last) << x;
        last = view.scrollX;
    }
    EXPECT_EQ(view.scrollX, 403);
    for (int x = 70 + 1426; x >= 70 + 713; --x) {  // back half the way
        Move(kLeftButton, static_cast<float>(x), 300);
    }
    EXPECT_NEAR(view.scrollX, 202, 1);
    Move(kLeftButton, -5000, 300);  // one quick move past the start
    EXPECT_EQ(view.scrollX, 0);
    Up(kLeftButton, -5000, 300);

    // All rows fit at 100 %: the vertical tab stays where it is.
    Down(kLeftButton, 1590, 60);
    ASSERT_TRUE(bars.verticalDragging);
    Move(kLeftButton, 300, 400);
    EXPECT_EQ(view.scrollY, 0);
    Up(kLeftButton, 300, 400);

    // At 400 % the vertical tab spans 20..106 at ScrollY 0 and travels 554 pixels for 45, which
    // shows row 6 first and row 15 last.
    view.zoomSize = 64;
    Down(kLeftButton, 1590, 60);
    ASSERT_TRUE(bars.verticalDragging);
    for (int y = 61; y <= 60 + 554; ++y) {
        Move(kLeftButton, 300, static_cast<float>(y));
    }
    EXPECT_EQ(view.scrollY, 45);
    Move(kLeftButton, 300, 60);  // one quick move back to where it started
    EXPECT_EQ(view.scrollY, 0);
}

// The pan is a gesture over the map, not a drag of the tabs along their longer troughs: it
// moves the view one column (and one unit of the vertical tab) a pixel, as in the default box,
// within the box's ranges (at 100 % all rows are in view, so it pans across only).
TEST_F(LargeBoxMouseTest, ACtrlPanMovesTheViewAsFarAsInTheDefaultBox) {
    view.scrollX = 200;
    const auto pan = [&](float x, float y) { MouseMove(Target(), kNone, kCtrlKey, x, y); };
    pan(800, 300);  // the pan begins here
    struct Step {
        float x, y;
        int scrollX, scrollY;
    };
    for (const Step& step : {Step{900, 330, 300, 0}, Step{901, 331, 301, 0}, Step{850, 300, 250, 0},
                             Step{1500, 500, 403, 0}, Step{1400, 400, 303, 0}, Step{0, 0, 0, 0}}) {
        pan(step.x, step.y);
        EXPECT_EQ(view.scrollX, step.scrollX) << step.x;
        EXPECT_EQ(view.scrollY, step.scrollY) << step.y;
    }
    Move(kNone, 300, 300);  // Ctrl up: the pan ends and the tabs keep the trough's scale
    EXPECT_FALSE(bars.Dragging());
}

}  // namespace
}  // namespace zmap
