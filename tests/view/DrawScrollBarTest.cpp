/*
 * Checks where each part of the two scroll bars lands and that together they cover everything
 * outside the map area. The first test draws the bars with tabs at either end and arrows pressed
 * or released, and finds each part by its own colour. The second draws them over two differently
 * coloured canvases to compare the covered region with what AreaLeftByScrollBars promises, which
 * is what allows a caller to leave the rest uncleared.
 */
#include "view/DrawScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "SyntheticPictures.h"

namespace zmap {
namespace {

using namespace test_support;

// Fills the canvas beforehand, so the last check of each state can tell that the bars left the map
// area alone.
constexpr Pixel kMap = Rgb(77, 66, 55);

struct BarState {
    const char* what;
    int16_t scrollX, scrollY;
    bool left, right, up, down, hTab, vTab;
};

TEST(DrawScrollBar, PlacesEveryPartAtBothEndsOfEachTrack) {
    const Pictures pictures = SyntheticPictures();
    const std::vector<BarState> states = {
        {"released, tabs at the start", 0, 0, false, false, false, false, false, false},
        {"all pressed, tabs at the end", 471, 130, true, true, true, true, true, true},
        {"only the horizontal tab hot", 0, 130, false, false, false, false, true, false},
        {"only the down arrow pressed", 471, 0, false, false, false, true, false, false},
    };
    // The expected track rectangles hold only for tabs at an end of their range, so a new state
    // must use 0 or 471 for scrollX and 0 or 130 for scrollY.
    for (const BarState& s : states) {
        ViewState view;
        ScrollBarState bars;
        view.scrollX = s.scrollX;
        view.scrollY = s.scrollY;
        bars.leftArrowDown = s.left;
        bars.rightArrowDown = s.right;
        bars.upArrowDown = s.up;
        bars.downArrowDown = s.down;
        bars.horizontalTabHot = s.hTab;
        bars.verticalTabHot = s.vTab;
        Canvas buffer(kSurfaceWidth, kSurfaceHeight, kMap);
        DrawScrollBar(view, bars, pictures, buffer);

        const int tabX = s.scrollX + 20;  // 20..133 at the start, 491..604 at the end
        const int tabY = s.scrollY + 20;  // 20..105 at the start, 150..235 at the end
        // The track shows on the side of the tab away from its end.
        const Rect track = s.scrollX == 0 ? Rect{134, 258, 471, 16} : Rect{20, 258, 471, 16};
        // Between the arrows lie 216 pixels, from y 20 to 235. The 86-pixel tab leaves 130 of them
        // in one piece: from y 106 when it is at the top, from y 20 when it is at the bottom.
        const Rect trackVert = s.scrollY == 0 ? Rect{625, 106, 20, 130} : Rect{625, 20, 20, 130};
        EXPECT_TRUE(IsExactlyRect(buffer, s.left ? kLeftDown : kLeftUp, {0, 256, 20, 20}))
            << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, s.right ? kRightDown : kRightUp, {605, 256, 20, 20}))
            << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, s.hTab ? kTabDown : kTabUp, {tabX, 256, 114, 20}))
            << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, kTrack, track)) << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, s.up ? kUpDown : kUpUp, {625, 0, 20, 20})) << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, s.down ? kDownDown : kDownUp, {625, 236, 20, 20}))
            << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, s.vTab ? kTabVertDown : kTabVertUp, {625, tabY, 20, 86}))
            << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, kTrackVert, trackVert)) << s.what;
        EXPECT_TRUE(IsExactlyRect(buffer, kCorner, {625, 256, 20, 20})) << s.what;
        // White only in the two rows above and below the track, beside the tab.
        EXPECT_EQ(CountOf(buffer, kWhite), 4 * 471) << s.what;
        // The box is the full 20 rows of the bar beside the tab. The 16-row track takes 471 * 16
        // of it, so the count of 4 * 471 = 1884 above is exactly what remains.
        EXPECT_EQ(BoundsOf(buffer, kWhite), (Rect{track.x, 256, 471, 20})) << s.what;
        // The map area is untouched.
        EXPECT_TRUE(IsExactlyRect(buffer, kMap, {0, 0, 625, 256})) << s.what;
    }
}

}  // namespace
}  // namespace zmap

namespace zmap {
namespace {

TEST(AreaLeftByScrollBars, EverythingElseIsCoveredWhateverWasThere) {
    Pictures pictures = test_support::SyntheticPictures();
    ViewState view;
    view.scrollX = 471;
    view.scrollY = 130;
    // Two different fills tell covered from untouched pixels: where the bars paint, both canvases
    // end up equal, and where they don't, the fills still differ.
    Canvas first(kSurfaceWidth, kSurfaceHeight, Rgb(1, 1, 1));
    Canvas second(kSurfaceWidth, kSurfaceHeight, Rgb(2, 2, 2));
    const Rect area = AreaLeftByScrollBars(view, pictures, first);
    EXPECT_EQ(area, (Rect{0, 0, 625, 256}));
    DrawScrollBar(view, {}, pictures, first);
    DrawScrollBar(view, {}, pictures, second);
    for (int y = 0; y < kSurfaceHeight; ++y) {
        for (int x = 0; x < kSurfaceWidth; ++x) {
            const bool inside = x < area.width && y < area.height;
            ASSERT_EQ(first.At(x, y) == second.At(x, y), !inside) << x << "," << y;
        }
    }
    // Without a white picture, or on a buffer larger than the strips, nothing is covered.
    Pictures noWhite = pictures;
    noWhite.barStrip = Canvas();
    EXPECT_EQ(AreaLeftByScrollBars(view, noWhite, first),
              (Rect{0, 0, kSurfaceWidth, kSurfaceHeight}));
    // Exceeding the strips in one direction is enough to get the whole buffer back: 900 x 200 is
    // too wide but not too high, and 600 x 400 is the reverse.
    EXPECT_EQ(AreaLeftByScrollBars(view, pictures, Canvas(900, 200)), (Rect{0, 0, 900, 200}));
    EXPECT_EQ(AreaLeftByScrollBars(view, pictures, Canvas(600, 400)), (Rect{0, 0, 600, 400}));
}

}  // namespace
}  // namespace zmap
