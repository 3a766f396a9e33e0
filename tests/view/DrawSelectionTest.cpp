/*
 * Checks the selection's tint and its black-and-white frame by reading pixels back from canvases
 * painted in memory. Some tests compose a whole frame from the fixture's document and view, which
 * shows how the selection combines with cells and background. Others paint the selection alone on
 * a plain canvas, so that any pixel it touches stands out. The selection is set up first, then
 * drawn, and expected positions are worked out from cell numbers, zoom and scroll.
 */
#include "view/DrawSelection.h"

#include <gtest/gtest.h>

#include <vector>

#include "SyntheticPictures.h"
#include "view/ComposeFrame.h"
#include "view/OverviewRender.h"

namespace zmap {
namespace {

using namespace test_support;

// The frame alternates between these two colours, so a pixel of either one counts as part of it.
constexpr Pixel kDark = Rgb(0, 0, 0), kLight = Rgb(255, 255, 255);

class DrawSelectionTest : public ::testing::Test {
  protected:
    // Composes a complete frame in a new buffer on each call, so two results can be compared
    // without one drawing over the other. A null selection is allowed.
    Canvas Frame(const Selection* shown) {
        Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
        ScaledPictures scaled;
        ComposeFrame({document, view, bars, false, Rgb(128, 128, 128), shown}, pictures, buffer,
                     scaled);
        return buffer;
    }
    static bool IsDash(Pixel p) { return p == kDark || p == kLight; }

    Document document;
    ViewState view;
    ScrollBarState bars;
    Pictures pictures = SyntheticPictures();
};

TEST_F(DrawSelectionTest, WithoutASelectionTheFrameIsTheSameAtEveryZoom) {
    for (int row = 0; row < kRows; ++row) {
        document.SetCell(row, row * 3, static_cast<int16_t>(row));
    }
    // A null pointer and a default selection are two ways of having nothing selected, and both
    // must leave the frame alone.
    const Selection none;
    for (const int zoom : {2, 3, 4, 7, 16, 33, 64}) {
        view.zoomSize = static_cast<int16_t>(zoom);
        const Canvas without = Frame(nullptr);
        const Canvas empty = Frame(&none);
        EXPECT_TRUE(std::equal(without.Pixels(), without.Pixels() + kSurfaceWidth * kSurfaceHeight,
                               empty.Pixels()))
            << "zoom " << zoom;
    }
}

TEST_F(DrawSelectionTest, TheFrameLiesJustInsideTheSelectedCellsAndFollowsTheView) {
    Selection selection;
    // The order is first row, first column, row count, column count. At zoom 16 this gives x = 3 *
    // 16 = 48, y = 2 * 16 = 32, width 4 * 16 = 64 and height 2 * 16 = 32.
    selection.area = CellArea{2, 3, 2, 4};  // rows 2..3, columns 3..6
    struct Case {
        int16_t zoom, scrollX, scrollY;
        Rect frame;
    };
    for (const Case& c : std::vector<Case>{
             {16, 0, 0, {48, 32, 64, 32}},
             {8, 0, 0, {24, 16, 32, 16}},
             {16, 2, 0, {16, 32, 64, 32}},
             {16, 0, 13, {48, 0, 64, 32}},  // two rows scrolled up
         }) {
        SCOPED_TRACE(::testing::Message()
                     << "zoom " << c.zoom << " scroll " << c.scrollX << "," << c.scrollY);
        view = {};
        view.zoomSize = c.zoom;
        // Horizontal scroll counts columns, so 2 moves the frame from x 48 to (3 - 2) * 16 = 16.
        // Vertical scroll does not count rows: 13 stands for two of them.
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
        Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
        DrawSelection(selection, view, buffer);
        const Rect& f = c.frame;
        for (int y = 0; y < buffer.Height(); ++y) {
            for (int x = 0; x < buffer.Width(); ++x) {
                const bool onEdge =
                    (x >= f.x && x < f.x + f.width && y >= f.y && y < f.y + f.height) &&
                    (x == f.x || x == f.x + f.width - 1 || y == f.y || y == f.y + f.height - 1);
                // Comparing the two truth values catches both a gap in the outline and a stray
                // frame pixel inside or outside it.
                ASSERT_EQ(IsDash(buffer.At(x, y)), onEdge) << x << "," << y;
            }
        }
        // The loop above accepts either colour, so a frame in one solid colour would pass without
        // these two counts.
        EXPECT_GT(CountOf(buffer, kDark), 0);
        EXPECT_GT(CountOf(buffer, kLight), 0) << "two colours, seen on every background";
    }
}

TEST_F(DrawSelectionTest, AMovingBlockIsShownAtItsNewPlaceAndTheDocumentStaysAsItWas) {
    document.SetCell(1, 1, 5);
    Selection selection;
    selection.area = CellArea{1, 1, 1, 1};
    selection.gesture = SelectionGesture::Moving;
    // The block goes from cell (1, 1) to row 1 + 2 = 3, column 1 + 3 = 4.
    selection.moveDown = 2;
    selection.moveAcross = 3;
    const Canvas frame = Frame(&selection);
    // At 100 % cell (3, 4) starts at (64, 48); the old cell shows the background.
    EXPECT_EQ(frame.At(64 + 8, 48 + 8), Tinted(TileColour(5)));
    EXPECT_EQ(frame.At(16 + 8, 16 + 8), Rgb(128, 128, 128));
    EXPECT_TRUE(IsDash(frame.At(64, 48)));
    EXPECT_EQ(document.Grid().Get(1, 1), 5);

    // What lands beyond the edge is cut off, in the picture as in the drop.
    selection.moveDown = 40;
    // Row 1 + 40 is below the last row. The cell has left its old place and lands nowhere, so the
    // preview is an empty map.
    EXPECT_EQ(PreviewGrid(document.Grid(), selection), Map{});
    selection.gesture = SelectionGesture::Selecting;
    // The offsets are still set, but only the gesture decides whether there is a preview.
    EXPECT_EQ(PreviewGrid(document.Grid(), selection), std::nullopt);
}

// Every selected cell shows, at every zoom, even where the frame is off screen: a tint over the
// cells, and nothing outside them changes.
TEST_F(DrawSelectionTest, TheSelectedCellsAreTintedAtEveryZoom) {
    const Pixel background = Rgb(1, 2, 3);
    Selection selection;
    selection.area = CellArea{0, 10, 16, 151};  // the whole height, columns 10..160
    for (const int zoom : {2, 16, 64}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
        view = {};
        view.zoomSize = static_cast<int16_t>(zoom);
        view.scrollX = 12;  // the frame's left edge is off screen
        Canvas buffer{kSurfaceWidth, kSurfaceHeight, background};
        DrawSelection(selection, view, buffer);
        // Column 161 is the first one not selected. At zoom 2 that is x = 2 * 149 = 298, while at
        // zoom 16 it is 2384, past the buffer's right edge.
        const int right = zoom * (161 - 12);  // the first pixel past the selection
        for (int y = 0; y < buffer.Height(); y += 7) {
            for (int x = 0; x < buffer.Width(); x += 5) {
                const Pixel p = buffer.At(x, y);
                const bool inside = x < right && y < zoom * kRows;
                if (!inside) {
                    ASSERT_EQ(p, background) << x << "," << y;
                } else if (!IsDash(p)) {
                    ASSERT_EQ(p, Tinted(background)) << x << "," << y;
                }
            }
        }
    }
    // If tinting returned its input unchanged, the loop above would prove nothing.
    EXPECT_NE(Tinted(background), background);
    EXPECT_EQ(Tinted(Rgb(255, 255, 255)), Rgb(204, 230, 255)) << "a light blue over white";
}

TEST_F(DrawSelectionTest, TheOverviewTintsAndFramesTheSelectedCells) {
    const Pixel background = Rgb(200, 200, 200);
    Canvas overview{kOverviewWidth, kOverviewHeight, background};
    const Canvas untouched = overview;
    Selection selection;
    // A default selection must leave the overview untouched.
    DrawOverviewSelection(selection, kOverviewZoom, overview);
    EXPECT_TRUE(std::equal(overview.Pixels(), overview.Pixels() + kOverviewWidth * kOverviewHeight,
                           untouched.Pixels()));
    selection.area = CellArea{4, 100, 3, 5};  // pixels (200, 8) to (209, 13)
    DrawOverviewSelection(selection, kOverviewZoom, overview);
    EXPECT_TRUE(IsDash(overview.At(200, 8)));
    EXPECT_EQ(overview.At(202, 10), Tinted(background));
    EXPECT_EQ(overview.At(199, 10), background);
    EXPECT_EQ(overview.At(210, 10), background);
    EXPECT_EQ(overview.At(205, 14), background);
}

}  // namespace
}  // namespace zmap
