/*
 * Pins how turns of the mouse wheel become view movement: whole notches scroll one axis, a zoom
 * request is held to its limits, and raw wheel deltas are gathered until they make a notch. The
 * scroll and zoom tables start each row from a fresh ViewState, while the steps of the delta test
 * share one pending remainder and so depend on their order.
 */
#include "editing/MapWheel.h"

#include <gtest/gtest.h>

#include <climits>

namespace zmap {
namespace {

TEST(MapWheelTest, ScrollStepsAndStopsWhereTheScrollBarArrowsStop) {
    const TabSizes tabs;  // ScrollX 0..471, ScrollY 0..130
    struct Case {
        bool vertical;
        int start, notches, expected;
    };
    // A notch is worth 3 across and 8 down, so 30 by -2 gives 24 and 40 by -3 gives 16. A step
    // that would overshoot lands on the end itself: 469 + 3 becomes 471. The INT_MAX and INT_MIN
    // rows need arithmetic that does not wrap before the result is clamped.
    const Case cases[] = {
        {false, 0, 1, 3},         {false, 30, -2, 24},      {false, 2, -1, 0},
        {false, 0, -5, 0},        {false, 469, 1, 471},     {false, 471, 1, 471},
        {false, 0, INT_MAX, 471}, {false, 471, INT_MIN, 0}, {true, 0, 1, 8},
        {true, 40, -3, 16},       {true, 5, -1, 0},         {true, 125, 1, 130},
        {true, 130, 4, 130},      {true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.vertical ? "down" : "across") << " from " << c.start
                                          << " by " << c.notches);
        ViewState view;
        (c.vertical ? view.scrollY : view.scrollX) = static_cast<int16_t>(c.start);
        WheelScroll(view, tabs, c.notches, c.vertical);
        EXPECT_EQ(c.vertical ? view.scrollY : view.scrollX, c.expected);
        EXPECT_EQ(c.vertical ? view.scrollX : view.scrollY, 0);  // the other axis stays
    }

    // Other tab sizes move the limits with them.
    ViewState view;
    // 50 notches down would come to 400, but with these sizes the range already ends at 16.
    WheelScroll(view, TabSizes{400, 200}, 100, false);
    WheelScroll(view, TabSizes{400, 200}, 50, true);
    EXPECT_EQ(view.scrollX, kBoxOuterWidth - 64 - 400);
    EXPECT_EQ(view.scrollY, 16);
}

// A zoom beyond the limits stops at them silently: a wheel turns on and on.
TEST(MapWheelTest, AZoomStopsAtTheZoomLimitsSilently) {
    struct Case {
        int start, zoom, expected;
    };
    const Case cases[] = {
        {16, 17, 17}, {16, 13, 13}, {3, 1, 2}, {2, -5, 2}, {63, 65, 64}, {64, 400, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " to " << c.zoom);
        ViewState view;
        view.zoomSize = static_cast<int16_t>(c.start);
        ZoomAround(view, TabSizes{}, static_cast<int16_t>(c.zoom), 10.0, 10.0);
        EXPECT_EQ(view.zoomSize, c.expected);
    }
}

TEST(MapWheelTest, PartNotchesAddUpAndTheRestWaits) {
    struct Step {
        int delta, notches, pending;
    };
    // The remainder keeps its sign: 10 left over and -20 give -10, then -120 more makes -130,
    // which is one notch back with -10 still waiting.
    const Step steps[] = {
        {40, 0, 40},   {40, 0, 80},   {40, 1, 0},
        {250, 2, 10},  {-20, 0, -10}, {-120, -1, -10},
        {-110, -1, 0}, {360, 3, 0},   {INT_MAX, INT_MAX / 120, INT_MAX % 120},
    };
    int pending = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        EXPECT_EQ(TakeWheelNotches(pending, step.delta), step.notches);
        EXPECT_EQ(pending, step.pending);
    }
}

}  // namespace
}  // namespace zmap
