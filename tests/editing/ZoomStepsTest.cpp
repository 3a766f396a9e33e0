/*
 * Zoom steps move along the ordered list kStandardZooms and stop at its ends, 2 and 64. The tests
 * check the step calculation by itself, then through the zoom keys, which add a message at either
 * limit, and then through stepping around a pointer position, where scrolling must keep the same
 * map column under the pointer.
 */
#include "editing/ZoomSteps.h"

#include <gtest/gtest.h>

#include "editing/MapKeys.h"
#include "editing/MapWheel.h"
#include "support/FakePlatform.h"

namespace zmap {
namespace {

TEST(ZoomStepsTest, TheKeysGoToTheNextLargerOrSmallerStandardZoom) {
    struct Case {
        int16_t from;
        int steps;
        int16_t to;
    };
    // A zoom between two standard ones moves to its neighbour in the direction of the step, so 17
    // goes up to 24 but down to 16. Larger steps count list entries: from 16, three steps pass 24
    // and 32 to reach 48. Steps past an end stop there.
    const Case cases[] = {
        {16, 1, 24}, {16, -1, 12}, {2, 1, 4},   {4, -1, 2},  {48, 1, 64}, {12, -1, 8},
        {17, 1, 24}, {17, -1, 16}, {3, -1, 2},  {3, 1, 4},   {63, 1, 64}, {40, -1, 32},
        {64, 1, 64}, {2, -1, 2},   {16, 3, 48}, {16, -3, 4}, {16, 9, 64}, {16, -9, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardZoomAfter(c.from, c.steps), c.to) << c.from << " by " << c.steps;
    }

    // The keys: every standard zoom in turn from 12.5 % up, and the limit's message at each end.
    test_support::FakePlatform platform;
    ViewState view;
    view.zoomSize = 2;
    for (std::size_t i = 1; i < kStandardZooms.size(); ++i) {
        PressMapKey(view, TabSizes{}, platform, MapKey::ZoomIn);
        EXPECT_EQ(view.zoomSize, kStandardZooms[i]);
    }
    EXPECT_TRUE(platform.messages.empty());
    PressMapKey(view, TabSizes{}, platform, MapKey::ZoomIn);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].text, "Can't Zoom In Any Closer!");
    view.zoomSize = 5;  // between two standard zooms, as the zoom tools leave it
    PressMapKey(view, TabSizes{}, platform, MapKey::ZoomOut);
    EXPECT_EQ(view.zoomSize, 4);
    // The first press goes from 4 to 2; the second finds the limit and adds the second message to
    // the list.
    PressMapKey(view, TabSizes{}, platform, MapKey::ZoomOut);
    PressMapKey(view, TabSizes{}, platform, MapKey::ZoomOut);
    EXPECT_EQ(view.zoomSize, 2);
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[1].text, "Can't Zoom Out Any Further!");
}

TEST(ZoomStepsTest, CtrlWheelStepsThroughTheStandardZoomsAroundThePointer) {
    ViewState view;
    view.scrollX = 100;
    const double x = 200, y = 100;
    // 100 + 200 / 16 = 112.5, so the pointer is over column 112. At zoom 24 the pointer lies 8.33
    // columns from the left edge, so a scrollX of 104 keeps it in column 112.
    const int column = static_cast<int>(view.scrollX + x / view.zoomSize);
    StandardZoomAround(view, TabSizes{}, 1, x, y);
    EXPECT_EQ(view.zoomSize, 24);
    EXPECT_EQ(static_cast<int>(view.scrollX + x / view.zoomSize), column);
    StandardZoomAround(view, TabSizes{}, -2, x, y);
    EXPECT_EQ(view.zoomSize, 12);
    EXPECT_EQ(static_cast<int>(view.scrollX + x / view.zoomSize), column);
}

}  // namespace
}  // namespace zmap
