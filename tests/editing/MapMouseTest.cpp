#include "editing/MapMouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zmap {
namespace {

constexpr int kNone = 0;

class MapMouseTest : public ::testing::Test {
  protected:
    void Down(int buttons, int modifiers, float x, float y) {
        MouseDown(editor, tabs, buttons, modifiers, x, y);
    }
    void Move(int buttons, int modifiers, float x, float y) {
        MouseMove(editor, tabs, buttons, modifiers, x, y);
    }
    void Up(int buttons, int modifiers, float x, float y) {
        MouseUp(editor, tabs, buttons, modifiers, x, y);
    }

    Editor editor;
    TabSizes tabs;  // the shipped sizes: ScrollX up to 471, ScrollY up to 130
};

struct CursorCase {
    int zoom;
    float x, y;
    int cursorX, cursorY;
};

TEST_F(MapMouseTest, CursorCellRoundsHalfToEvenAndClamps) {
    const CursorCase cases[] = {
        {16, 16, 8, 0, 0},    {16, 32, 8, 2, 0},     {16, 48, 8, 2, 0},
        {16, 49, 8, 3, 0},    {16, 64, 8, 4, 0},     {16, 100, 256, 6, 15},  // 15.5 -> 16 -> 15
        {16, 8, 0, 0, 0},     {16, -90, -90, 0, 0},  {4, 0, 100, 0, 15},
        {4, 620, 10, 153, 0}, {64, 625, 256, 10, 4},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << " at " << c.x << "," << c.y);
        editor.ZoomSize = static_cast<int16_t>(c.zoom);
        Move(kNone, kNone, c.x, c.y);
        EXPECT_EQ(editor.CursorX, c.cursorX);
        EXPECT_EQ(editor.CursorY, c.cursorY);
    }
}

TEST_F(MapMouseTest, CoordinatesCaptionCountsFromTheFirstVisibleColumnAndRow) {
    editor.ScrollX = 10;
    editor.ScrollY = 16;  // RowOffset 2
    Move(kNone, kNone, 40, 24);
    EXPECT_EQ(editor.XYPosText, "12, 3");
    EXPECT_EQ(editor.StatusText, kMapBoxHint);

    // Just below the map area is the horizontal bar strip: no cursor update there.
    Move(kNone, kNone, 100, 256.5f);
    EXPECT_EQ(editor.XYPosText, "12, 3");
    EXPECT_EQ(editor.CursorX, 2);
}

enum class Area { Corner, LeftArrow, RightArrow, UpArrow, DownArrow, HTab, VTab, Map, Nothing };

struct HitCase {
    float x, y;
    Area area;
};

TEST_F(MapMouseTest, LeftPressHitsTheAreasInTheirOrderWithTheirStrictBounds) {
    // With ScrollX 100 and ScrollY 50 the horizontal tab spans 120 < X < 234 and the vertical
    // tab 70 < Y < 156.
    const HitCase cases[] = {
        {640, 270, Area::Corner},        {625.5f, 256.5f, Area::Corner},
        {19.5f, 257, Area::LeftArrow},   {20, 257, Area::Nothing},
        {605.5f, 270, Area::RightArrow}, {625, 270, Area::RightArrow},
        {605, 270, Area::Nothing},       {630, 19.5f, Area::UpArrow},
        {630, 20, Area::Nothing},        {630, 236.5f, Area::DownArrow},
        {630, 256, Area::DownArrow},     {630, 236, Area::Nothing},
        {120.5f, 270, Area::HTab},       {120, 270, Area::Nothing},
        {233.5f, 270, Area::HTab},       {234, 270, Area::Nothing},
        {630, 70.5f, Area::VTab},        {630, 70, Area::Nothing},
        {630, 156, Area::Nothing},       {625, 100, Area::Map},
        {625.5f, 200, Area::Nothing},    {100, 256, Area::Map},
        {-50, -50, Area::Map},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.x << "," << c.y);
        editor = Editor{};
        editor.ZoomSize = 40;
        editor.ScrollX = 100;
        editor.ScrollY = 50;
        editor.XYPosText.clear();
        Down(kLeftButton, kNone, c.x, c.y);

        EXPECT_EQ(editor.ZoomSize == kStandardZoom, c.area == Area::Corner);
        EXPECT_EQ(editor.LeftArrowDown, c.area == Area::LeftArrow);
        EXPECT_EQ(editor.RightArrowDown, c.area == Area::RightArrow);
        EXPECT_EQ(editor.UpArrowDown, c.area == Area::UpArrow);
        EXPECT_EQ(editor.DownArrowDown, c.area == Area::DownArrow);
        EXPECT_EQ(editor.HTabDragging && editor.HTabHot, c.area == Area::HTab);
        EXPECT_EQ(editor.VTabDragging && editor.VTabHot, c.area == Area::VTab);
        EXPECT_EQ(!editor.XYPosText.empty(), c.area == Area::Map);
        EXPECT_EQ(editor.Grid, Map{});  // a left press never writes
    }
}

struct ArrowCase {
    float x, y;
    int scrollX, scrollY;
    int expectedX, expectedY;
};

TEST_F(MapMouseTest, ArrowsStepOnceAndStopAtBothEndsOfTheTracks) {
    const ArrowCase cases[] = {
        {10, 270, 5, 0, 4, 0},      {10, 270, 0, 0, 0, 0},       // left arrow
        {610, 270, 100, 0, 101, 0}, {610, 270, 471, 0, 471, 0},  // right arrow
        {630, 10, 0, 7, 0, 6},      {630, 10, 0, 0, 0, 0},       // up arrow
        {630, 240, 0, 3, 0, 4},     {630, 240, 0, 130, 0, 130},  // down arrow
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.x << "," << c.y << " from "
                                          << c.scrollX << "," << c.scrollY);
        editor.ScrollX = static_cast<int16_t>(c.scrollX);
        editor.ScrollY = static_cast<int16_t>(c.scrollY);
        Down(kLeftButton, kNone, c.x, c.y);
        Up(kLeftButton, kNone, c.x, c.y);
        EXPECT_EQ(editor.ScrollX, c.expectedX);
        EXPECT_EQ(editor.ScrollY, c.expectedY);
    }
}

TEST_F(MapMouseTest, FlagsClearOnlyWhenTheirTestIsReachedAndFails) {
    Down(kLeftButton, kNone, 610, 270);
    EXPECT_TRUE(editor.RightArrowDown);
    Move(kLeftButton, kNone, 10, 270);  // stops at the left arrow, before the right arrow test
    EXPECT_TRUE(editor.LeftArrowDown);
    EXPECT_TRUE(editor.RightArrowDown);
    Up(kLeftButton, kNone, 10, 270);  // a release leaves the flags
    EXPECT_TRUE(editor.LeftArrowDown);
    Move(kNone, kNone, 100, 100);
    EXPECT_FALSE(editor.LeftArrowDown);
    EXPECT_FALSE(editor.RightArrowDown);
}

TEST_F(MapMouseTest, TabDragFollowsThePointerAndStopsAtTheTrackEnds) {
    Down(kLeftButton, kNone, 70, 270);      // on the horizontal tab
    Move(kLeftButton, kNone, 100.5f, 100);  // over the map: still dragging
    EXPECT_EQ(editor.ScrollX, 30);          // 30.5 rounds to 30
    EXPECT_EQ(editor.LastMouseX, 100);
    Move(kLeftButton, kNone, 1e9f, 100);
    EXPECT_EQ(editor.ScrollX, 471);
    Move(kLeftButton, kNone, -1e9f, 100);
    EXPECT_EQ(editor.ScrollX, 0);
    EXPECT_EQ(editor.ScrollY, 0);  // a horizontal drag leaves the other axis

    Up(kLeftButton, kNone, 100, 100);
    Down(kLeftButton, kNone, 630, 40);  // on the vertical tab
    Move(kLeftButton, kNone, 300, 1000);
    EXPECT_EQ(editor.ScrollY, 130);
    Move(kLeftButton, kNone, 300, -1000);
    EXPECT_EQ(editor.ScrollY, 0);
}

TEST_F(MapMouseTest, ReleaseThatEndsADragOrAPanWritesNothing) {
    for (const bool pan : {false, true}) {
        SCOPED_TRACE(pan ? "pan" : "tab drag");
        editor = Editor{};
        if (pan) {
            Down(kLeftButton, kCtrlKey, 100, 100);
            Move(kLeftButton, kNone, 120, 110);  // pan mode outlives Ctrl
        } else {
            Down(kLeftButton, kNone, 100, 270);  // on the horizontal tab
            Move(kLeftButton, kNone, 120, 110);
        }
        EXPECT_EQ(editor.ScrollX, 20);
        Up(kLeftButton, kNone, 120, 110);
        EXPECT_FALSE(editor.HTabDragging);
        EXPECT_FALSE(editor.VTabDragging);
        EXPECT_EQ(editor.Grid, Map{});
        EXPECT_FALSE(editor.Dirty);
        // The next release over the map places again.
        Up(kLeftButton, kNone, 120, 110);
        EXPECT_TRUE(editor.Dirty);
    }
}

struct MoveCase {
    int buttons, modifiers;
    int16_t cell;  // cell (row 5, column 5) afterwards; it starts with slot 7
    bool dirty, pan;
};

TEST_F(MapMouseTest, MovesEraseWithRightAlonePaintWithShiftAloneAndPanWithCtrlAlone) {
    const MoveCase cases[] = {
        {kNone, kNone, 7, false, false},
        {kLeftButton, kNone, 7, false, false},  // a left drag places nothing on the way
        {kNone, kShiftKey, 3, true, false},     // Shift paints without a button too
        {kLeftButton, kShiftKey, 3, true, false},
        {kRightButton, kNone, -1, true, false},
        {kRightButton, kShiftKey, -1, true, false},  // right wins over Shift
        {kRightButton | kLeftButton, kNone, 7, false, false},
        {kNone, kShiftKey | kCtrlKey, 7, false, false},  // neither paints nor pans
        {kNone, kShiftKey | kAltKey, 7, false, false},
        {kNone, kCtrlKey, 7, false, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "buttons " << c.buttons << " modifiers " << c.modifiers);
        editor = Editor{};
        editor.SelectedSlot = 3;
        editor.Grid.Set(5, 5, 7);
        editor.LastMouseX = 88;
        editor.LastMouseY = 88;
        Move(c.buttons, c.modifiers, 88, 88);  // cell 5,5 at 100 %
        EXPECT_EQ(editor.Grid.Get(5, 5), c.cell);
        EXPECT_EQ(editor.Dirty, c.dirty);
        EXPECT_EQ(editor.HTabDragging && editor.VTabDragging, c.pan);
    }
}

struct ReleaseCase {
    int button;
    int16_t selected;
    int16_t cell;  // it starts with slot 7
    bool dirty;
};

TEST_F(MapMouseTest, ReleaseErasesWithRightAndOtherwisePlacesTheSelection) {
    const ReleaseCase cases[] = {
        {kLeftButton, 3, 3, true},    {kMiddleButton, 3, 3, true},
        {kRightButton, 3, -1, true},  {kLeftButton, -1, 7, false},  // edit mode: nothing to place
        {kRightButton, -1, -1, true},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "button " << c.button << " slot " << c.selected);
        editor = Editor{};
        editor.SelectedSlot = c.selected;
        editor.Grid.Set(5, 5, 7);
        Up(c.button, kNone, 88, 88);
        EXPECT_EQ(editor.Grid.Get(5, 5), c.cell);
        EXPECT_EQ(editor.Dirty, c.dirty);
        EXPECT_EQ(editor.XYPosText, "");  // a release leaves the caption
    }

    // Outside the map area a release does nothing.
    editor = Editor{};
    Up(kLeftButton, kNone, 630, 88);
    Up(kRightButton, kNone, 88, 257);
    EXPECT_EQ(editor.Grid, Map{});
    EXPECT_FALSE(editor.Dirty);
}

TEST_F(MapMouseTest, CtrlPanJumpsFromTheLastAnchor) {
    for (const auto& [start, expected] : {std::pair{0, 200}, std::pair{300, 471}}) {
        SCOPED_TRACE(::testing::Message() << "ScrollX " << start);
        editor = Editor{};
        editor.ScrollX = static_cast<int16_t>(start);
        Down(kLeftButton, kNone, 100, 100);
        Up(kLeftButton, kNone, 100, 100);
        Move(kNone, kCtrlKey, 300, 100);
        EXPECT_EQ(editor.ScrollX, expected);
        EXPECT_EQ(editor.ScrollY, 0);
    }
}

TEST_F(MapMouseTest, CornerBoxResetsTheZoomOnly) {
    editor.ZoomSize = 40;
    editor.ScrollX = 12;
    editor.ScrollY = 34;
    Down(kRightButton, kNone, 640, 270);  // only the left button counts
    EXPECT_EQ(editor.ZoomSize, 40);
    Down(kLeftButton, kNone, 640, 270);
    Up(kLeftButton, kNone, 640, 270);
    EXPECT_EQ(editor.ZoomSize, kStandardZoom);
    EXPECT_EQ(editor.ScrollX, 12);
    EXPECT_EQ(editor.ScrollY, 34);
    EXPECT_EQ(editor.Grid, Map{});
    EXPECT_FALSE(editor.Dirty);
}

TEST_F(MapMouseTest, WritesOutsideTheGridAreSkipped) {
    // RowOffset 16: every cursor cell lies below the last row.
    editor.ScrollY = 130;
    editor.Grid.FillRows(0, kRows - 1, 7);
    const Map full = editor.Grid;
    Down(kRightButton, kNone, 100, 100);
    Move(kRightButton, kNone, 100, 250);
    EXPECT_EQ(editor.XYPosText, "6, 31");
    EXPECT_FALSE(editor.Dirty);
    Up(kRightButton, kNone, 100, 250);
    EXPECT_EQ(editor.Grid, full);
    EXPECT_TRUE(editor.Dirty);

    // Beyond column 500 at the right end of the level.
    editor = Editor{};
    editor.ScrollX = 471;
    editor.SelectedSlot = 3;
    Move(kNone, kShiftKey, 488, 100);
    EXPECT_EQ(editor.XYPosText, "501, 6");
    EXPECT_FALSE(editor.Dirty);
    Up(kLeftButton, kNone, 488, 100);
    EXPECT_EQ(editor.Grid, Map{});
    EXPECT_TRUE(editor.Dirty);
}

TEST_F(MapMouseTest, NonFinitePositionsAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    editor.Grid.Set(0, 0, 7);
    Down(kRightButton, kNone, nan, 8);
    Move(kRightButton, kNone, 8, inf);
    Up(kRightButton, kNone, -inf, 8);
    EXPECT_EQ(editor.Grid.Get(0, 0), 7);
    EXPECT_FALSE(editor.Dirty);
    EXPECT_EQ(editor.StatusText, "");
}

}  // namespace
}  // namespace zmap
