#include "view/DrawSelection.h"

#include <gtest/gtest.h>

#include <vector>

#include "SyntheticPictures.h"
#include "view/ComposeFrame.h"

namespace zmap {
namespace {

using namespace test_support;

constexpr Pixel kDark = Rgb(0, 0, 0), kLight = Rgb(255, 255, 255);

class DrawSelectionTest : public ::testing::Test {
  protected:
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
                ASSERT_EQ(IsDash(buffer.At(x, y)), onEdge) << x << "," << y;
            }
        }
        EXPECT_GT(CountOf(buffer, kDark), 0);
        EXPECT_GT(CountOf(buffer, kLight), 0) << "two colours, seen on every background";
    }
}

TEST_F(DrawSelectionTest, AMovingBlockIsShownAtItsNewPlaceAndTheDocumentStaysAsItWas) {
    document.SetCell(1, 1, 5);
    Selection selection;
    selection.area = CellArea{1, 1, 1, 1};
    selection.gesture = SelectionGesture::Moving;
    selection.moveDown = 2;
    selection.moveAcross = 3;
    const Canvas frame = Frame(&selection);
    // At 100 % cell (3, 4) starts at (64, 48); the old cell shows the background.
    EXPECT_EQ(frame.At(64 + 8, 48 + 8), TileColour(5));
    EXPECT_EQ(frame.At(16 + 8, 16 + 8), Rgb(128, 128, 128));
    EXPECT_TRUE(IsDash(frame.At(64, 48)));
    EXPECT_EQ(document.Grid().Get(1, 1), 5);

    // What lands beyond the edge is cut off, in the picture as in the drop.
    selection.moveDown = 40;
    EXPECT_EQ(PreviewGrid(document.Grid(), selection), Map{});
    selection.gesture = SelectionGesture::Selecting;
    EXPECT_EQ(PreviewGrid(document.Grid(), selection), std::nullopt);
}

}  // namespace
}  // namespace zmap
