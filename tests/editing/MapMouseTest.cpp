#include "editing/BuildTool.h"
#include "editing/MapMouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zmap {
namespace {

constexpr int kNone = 0;

class MapMouseTest : public ::testing::Test {
  protected:
    MapMouseTarget Target() { return {document, view, bars, tools, toolSet, captions, tabs}; }
    void Down(int buttons, int modifiers, float x, float y) {
        MouseDown(Target(), buttons, modifiers, x, y);
    }
    void Move(int buttons, int modifiers, float x, float y) {
        MouseMove(Target(), buttons, modifiers, x, y);
    }
    void Up(int buttons, int modifiers, float x, float y) {
        MouseUp(Target(), buttons, modifiers, x, y);
    }
    // Everything as at start-up.
    void Reset() {
        document = Document{};
        view = {};
        bars = {};
        tools = {};
        captions = {};
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    ToolState tools;
    ToolSet toolSet;
    StatusCaptions captions;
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
        view.zoomSize = static_cast<int16_t>(c.zoom);
        Move(kNone, kNone, c.x, c.y);
        EXPECT_EQ(view.cursorX, c.cursorX);
        EXPECT_EQ(view.cursorY, c.cursorY);
    }
}

TEST_F(MapMouseTest, CoordinatesCaptionCountsFromTheFirstVisibleColumnAndRow) {
    view.scrollX = 10;
    view.scrollY = 16;  // RowOffset 2
    Move(kNone, kNone, 40, 24);
    EXPECT_EQ(captions.xyPos, "12, 3");
    EXPECT_EQ(captions.status, kMapHint);

    // Just below the map area is the horizontal bar strip: no cursor update there.
    Move(kNone, kNone, 100, 256.5f);
    EXPECT_EQ(captions.xyPos, "12, 3");
    EXPECT_EQ(view.cursorX, 2);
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
        Reset();
        view.zoomSize = 40;
        view.scrollX = 100;
        view.scrollY = 50;
        captions.xyPos.clear();
        Down(kLeftButton, kNone, c.x, c.y);

        EXPECT_EQ(view.zoomSize == kStandardZoom, c.area == Area::Corner);
        EXPECT_EQ(bars.leftArrowDown, c.area == Area::LeftArrow);
        EXPECT_EQ(bars.rightArrowDown, c.area == Area::RightArrow);
        EXPECT_EQ(bars.upArrowDown, c.area == Area::UpArrow);
        EXPECT_EQ(bars.downArrowDown, c.area == Area::DownArrow);
        EXPECT_EQ(bars.horizontalDragging && bars.horizontalTabHot, c.area == Area::HTab);
        EXPECT_EQ(bars.verticalDragging && bars.verticalTabHot, c.area == Area::VTab);
        EXPECT_EQ(!captions.xyPos.empty(), c.area == Area::Map);
        EXPECT_EQ(document.Grid(), Map{});  // a left press never writes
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
        view.scrollX = static_cast<int16_t>(c.scrollX);
        view.scrollY = static_cast<int16_t>(c.scrollY);
        Down(kLeftButton, kNone, c.x, c.y);
        Up(kLeftButton, kNone, c.x, c.y);
        EXPECT_EQ(view.scrollX, c.expectedX);
        EXPECT_EQ(view.scrollY, c.expectedY);
    }
}

TEST_F(MapMouseTest, FlagsClearOnlyWhenTheirTestIsReachedAndFails) {
    Down(kLeftButton, kNone, 610, 270);
    EXPECT_TRUE(bars.rightArrowDown);
    Move(kLeftButton, kNone, 10, 270);  // stops at the left arrow, before the right arrow test
    EXPECT_TRUE(bars.leftArrowDown);
    EXPECT_TRUE(bars.rightArrowDown);
    Up(kLeftButton, kNone, 10, 270);  // a release leaves the flags
    EXPECT_TRUE(bars.leftArrowDown);
    Move(kNone, kNone, 100, 100);
    EXPECT_FALSE(bars.leftArrowDown);
    EXPECT_FALSE(bars.rightArrowDown);
}

TEST_F(MapMouseTest, TabDragFollowsThePointerAndStopsAtTheTrackEnds) {
    Down(kLeftButton, kNone, 70, 270);      // on the horizontal tab
    Move(kLeftButton, kNone, 100.5f, 100);  // over the map: still dragging
    EXPECT_EQ(view.scrollX, 30);            // 30.5 rounds to 30
    EXPECT_EQ(bars.anchorX, 100);
    Move(kLeftButton, kNone, 1e9f, 100);
    EXPECT_EQ(view.scrollX, 471);
    Move(kLeftButton, kNone, -1e9f, 100);
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.scrollY, 0);  // a horizontal drag leaves the other axis

    Up(kLeftButton, kNone, 100, 100);
    Down(kLeftButton, kNone, 630, 40);  // on the vertical tab
    Move(kLeftButton, kNone, 300, 1000);
    EXPECT_EQ(view.scrollY, 130);
    Move(kLeftButton, kNone, 300, -1000);
    EXPECT_EQ(view.scrollY, 0);
}

TEST_F(MapMouseTest, ReleaseThatEndsADragOrAPanWritesNothing) {
    for (const bool pan : {false, true}) {
        SCOPED_TRACE(pan ? "pan" : "tab drag");
        Reset();
        if (pan) {
            Down(kLeftButton, kCtrlKey, 100, 100);
            Move(kLeftButton, kCtrlKey, 120, 110);
        } else {
            Down(kLeftButton, kNone, 100, 270);  // on the horizontal tab
            Move(kLeftButton, kNone, 120, 110);
        }
        EXPECT_EQ(view.scrollX, 20);
        Up(kLeftButton, kNone, 120, 110);
        EXPECT_FALSE(bars.horizontalDragging);
        EXPECT_FALSE(bars.verticalDragging);
        EXPECT_EQ(document.Grid(), Map{});
        EXPECT_FALSE(document.IsDirty());
        // The next release over the map places again.
        Up(kLeftButton, kNone, 120, 110);
        EXPECT_TRUE(document.IsDirty());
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
        Reset();
        tools.selectedSlot = 3;
        document.SetCell(5, 5, 7);
        document.MarkClean();
        bars.anchorX = 88;
        bars.anchorY = 88;
        Move(c.buttons, c.modifiers, 88, 88);  // cell 5,5 at 100 %
        EXPECT_EQ(document.Grid().Get(5, 5), c.cell);
        EXPECT_EQ(document.IsDirty(), c.dirty);
        EXPECT_EQ(bars.horizontalDragging && bars.verticalDragging, c.pan);
    }
}

struct ReleaseCase {
    int button;
    int16_t selected;
    int16_t cell;  // it starts with slot 7
    bool dirty;
};

TEST_F(MapMouseTest, ReleaseErasesWithRightAndOtherwisePlacesTheSelection) {
    // A side button (Back, Forward) has no bit and places nothing.
    const ReleaseCase cases[] = {
        {kLeftButton, 3, 3, true},    {kMiddleButton, 3, 3, true},
        {kRightButton, 3, -1, true},  {kLeftButton, -1, 7, false},  // edit mode: nothing to place
        {kRightButton, -1, -1, true}, {kNone, 3, 7, false},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "button " << c.button << " slot " << c.selected);
        Reset();
        tools.selectedSlot = c.selected;
        document.SetCell(5, 5, 7);
        document.MarkClean();
        Up(c.button, kNone, 88, 88);
        EXPECT_EQ(document.Grid().Get(5, 5), c.cell);
        EXPECT_EQ(document.IsDirty(), c.dirty);
        EXPECT_EQ(captions.xyPos, "");  // a release leaves the caption
    }

    // Outside the map area a release does nothing.
    Reset();
    Up(kLeftButton, kNone, 630, 88);
    Up(kRightButton, kNone, 88, 257);
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.IsDirty());
}

// A pan measures from where the pointer was when it began, never from an older press, and ends
// when Ctrl goes up, however Qt tells of it: the key's release, or a move without Ctrl.
TEST_F(MapMouseTest, ACtrlPanFollowsThePointerFromWhereItBeganUntilCtrlGoesUp) {
    for (const bool keyRelease : {true, false}) {
        SCOPED_TRACE(keyRelease ? "Ctrl's key release" : "a move without Ctrl");
        Reset();
        tools.selectedSlot = -1;  // the click below places nothing
        view.scrollX = 300;
        view.scrollY = 40;
        Down(kLeftButton, kNone, 100, 100);
        Up(kLeftButton, kNone, 100, 100);
        Move(kNone, kCtrlKey, 300, 100);  // the pan begins here: no jump
        EXPECT_EQ(view.scrollX, 300);
        EXPECT_EQ(view.scrollY, 40);
        Move(kNone, kCtrlKey, 350, 90);
        EXPECT_EQ(view.scrollX, 350);
        EXPECT_EQ(view.scrollY, 30);
        Move(kNone, kCtrlKey, 600, 90);
        EXPECT_EQ(view.scrollX, 471) << "clamped";
        if (keyRelease) {
            CtrlUp(bars);
        }
        Move(kNone, kNone, 400, 50);
        EXPECT_EQ(view.scrollX, 471);
        EXPECT_EQ(view.scrollY, 30);
        EXPECT_FALSE(bars.Dragging());

        // The next pan begins where Ctrl is held again.
        Move(kNone, kCtrlKey, 200, 50);
        EXPECT_EQ(view.scrollX, 471);
        Move(kNone, kCtrlKey, 150, 50);
        EXPECT_EQ(view.scrollX, 421);
        EXPECT_EQ(document.Grid(), Map{});
        EXPECT_FALSE(document.IsDirty());
    }
}

// Hold Ctrl over the map, then move 100 pixels in one motion: the view pans by all of it, from
// where the pointer was when Ctrl went down. With Shift held too, or held off by a shortcut,
// Ctrl going down begins nothing.
TEST_F(MapMouseTest, CtrlGoingDownBeginsThePanWhereThePointerIs) {
    struct Case {
        const char* what;
        int otherModifiers;
        bool heldOff;
        int scrollX;
    };
    const Case kCases[] = {
        {"Ctrl alone", kNone, false, 150},
        {"with Shift", kShiftKey, false, 50},
        {"after a shortcut", kNone, true, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Reset();
        tools.selectedSlot = -1;
        view.scrollX = 50;
        Down(kLeftButton, kNone, 20, 100);  // an old anchor, far away
        Up(kLeftButton, kNone, 20, 100);
        Move(kNone, kNone, 300, 100);
        bars.panHeldOff = c.heldOff;
        CtrlDown(Target(), c.otherModifiers, 300, 100);
        Move(kNone, kCtrlKey | c.otherModifiers, 400, 100);
        EXPECT_EQ(view.scrollX, c.scrollX);
        EXPECT_EQ(view.scrollY, 0);
    }
}

// Ctrl let go during a Ctrl drag: the view stops following at once, and the release of the
// button still places nothing.
TEST_F(MapMouseTest, CtrlUpDuringAPanDragStopsThePanAndTheReleaseWritesNothing) {
    Down(kLeftButton, kCtrlKey, 100, 100);
    Move(kLeftButton, kCtrlKey, 130, 100);
    EXPECT_EQ(view.scrollX, 30);
    CtrlUp(bars);
    Move(kLeftButton, kNone, 200, 100);
    EXPECT_EQ(view.scrollX, 30);
    Up(kLeftButton, kNone, 200, 100);
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.IsDirty());
    Down(kLeftButton, kNone, 200, 100);
    Up(kLeftButton, kNone, 200, 100);
    EXPECT_TRUE(document.IsDirty()) << "the next click places again";
}

// Ctrl+S, Ctrl+Z, Ctrl+C... with the hand moving: the keys are a shortcut, not a pan. The view
// goes back to where the pan began, and stays put while Ctrl is held for more shortcuts.
TEST_F(MapMouseTest, AKeyWithCtrlGivesBackThePanAndHoldsOffTheNextUntilCtrlIsUp) {
    view.scrollX = 100;
    view.scrollY = 20;
    Move(kNone, kCtrlKey, 200, 100);
    Move(kNone, kCtrlKey, 240, 130);
    EXPECT_EQ(view.scrollX, 140);
    KeyWithCtrl(view, bars);
    EXPECT_EQ(view.scrollX, 100);
    EXPECT_EQ(view.scrollY, 20);
    EXPECT_FALSE(bars.Dragging());
    Move(kNone, kCtrlKey, 300, 150);
    KeyWithCtrl(view, bars);  // a second shortcut with Ctrl still down
    Move(kNone, kCtrlKey, 320, 150);
    EXPECT_EQ(view.scrollX, 100);
    EXPECT_EQ(view.scrollY, 20);
    CtrlUp(bars);
    Move(kNone, kCtrlKey, 320, 150);
    Move(kNone, kCtrlKey, 330, 150);
    EXPECT_EQ(view.scrollX, 110) << "a pan again once Ctrl went up and down";
    KeyWithCtrl(view, bars);
    Move(kNone, kNone, 330, 150);
    EXPECT_EQ(view.scrollX, 100);
    Move(kNone, kCtrlKey, 330, 150);
    Move(kNone, kCtrlKey, 335, 150);
    EXPECT_EQ(view.scrollX, 105) << "a move without Ctrl also counts as Ctrl up";
}

TEST_F(MapMouseTest, CornerBoxResetsTheZoomOnly) {
    view.zoomSize = 40;
    view.scrollX = 12;
    view.scrollY = 34;
    Down(kRightButton, kNone, 640, 270);  // only the left button counts
    EXPECT_EQ(view.zoomSize, 40);
    Down(kLeftButton, kNone, 640, 270);
    Up(kLeftButton, kNone, 640, 270);
    EXPECT_EQ(view.zoomSize, kStandardZoom);
    EXPECT_EQ(view.scrollX, 12);
    EXPECT_EQ(view.scrollY, 34);
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.IsDirty());
}

TEST_F(MapMouseTest, WritesOutsideTheGridAreSkipped) {
    // RowOffset 16: every cursor cell lies below the last row.
    view.scrollY = 130;
    document.FillRows(0, kRows - 1, 7);
    document.MarkClean();
    const Map full = document.Grid();
    Down(kRightButton, kNone, 100, 100);
    Move(kRightButton, kNone, 100, 250);
    EXPECT_EQ(captions.xyPos, "") << "row 31 is no cell of the level";
    EXPECT_FALSE(document.IsDirty());
    // A release that writes no cell changes nothing, the unsaved-changes flag included.
    Up(kRightButton, kNone, 100, 250);
    EXPECT_EQ(document.Grid(), full);
    EXPECT_FALSE(document.IsDirty());

    // Beyond column 500 at the right end of the level.
    Reset();
    view.scrollX = 471;
    tools.selectedSlot = 3;
    Move(kNone, kShiftKey, 488, 100);
    EXPECT_EQ(captions.xyPos, "") << "column 501 is no cell of the level";
    EXPECT_FALSE(document.IsDirty());
    Up(kLeftButton, kNone, 488, 100);
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.IsDirty());
}

TEST_F(MapMouseTest, NonFinitePositionsAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    document.SetCell(0, 0, 7);
    document.MarkClean();
    Down(kRightButton, kNone, nan, 8);
    Move(kRightButton, kNone, 8, inf);
    Up(kRightButton, kNone, -inf, 8);
    EXPECT_EQ(document.Grid().Get(0, 0), 7);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(captions.status, "");
}

}  // namespace
}  // namespace zmap
