/*
 * Renders a whole level into one canvas and checks the size, where single cells land and that the
 * remaining pixels keep the background. The cells sit at the level's edges or have pictures that
 * are shifted, raised or too tall, so clipping is tested along with placement.
 */
#include "view/LevelRender.h"

#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "view/DrawMap.h"

namespace zmap {
namespace {

using namespace test_support;

constexpr Pixel kBackground = Rgb(192, 192, 192);

TEST(RenderLevel, DrawsTheWholeLevelOnThePlainBackground) {
    const Pictures pictures = SyntheticPictures();
    Map grid;
    grid.Set(15, 500, 0);  // the bottom-right cell
    grid.Set(0, 0, 58);    // 16 x 22 in the top row: cut off at the top
    grid.Set(7, 500, 59);  // shifted half a cell: cut off at the right
    grid.Set(4, 250, 92);  // raised 8 pixels
    grid.Set(9, 3, 98);    // not a slot
    for (const int zoom : {2, 5, 16}) {
        const Canvas level = RenderLevel(grid, pictures, zoom, kBackground);
        ASSERT_EQ(level.Width(), 501 * zoom);
        ASSERT_EQ(level.Height(), 16 * zoom);
        EXPECT_TRUE(IsExactlyRect(level, TileColour(0), {500 * zoom, 15 * zoom, zoom, zoom}))
            << zoom;
        EXPECT_EQ(BoundsOf(level, TileColour(58)), (Rect{0, 0, zoom, zoom})) << zoom;
        // The shift comes from the map view's own cell rule, with no scrolling. The expected width
        // then ends at the level's right edge, 501 * zoom.
        const Rect shifted = CellRectangle(59, 22, 7, 500, zoom, 0, 0);
        EXPECT_EQ(BoundsOf(level, TileColour(59)),
                  (Rect{shifted.x, shifted.y, 501 * zoom - shifted.x, shifted.height}))
            << zoom;
        // The 8 pixels do not scale with zoom. At zoom 2 the cell starts at 4 * 2 - 8 = 0, just
        // inside the picture.
        EXPECT_TRUE(IsExactlyRect(level, TileColour(92), {250 * zoom, 4 * zoom - 8, zoom, zoom}))
            << zoom;
        EXPECT_EQ(CountOf(level, kBlack), 0) << "no black fills";
        const long drawn = CountOf(level, TileColour(0)) + CountOf(level, TileColour(58)) +
                           CountOf(level, TileColour(59)) + CountOf(level, TileColour(92));
        // Every pixel not covered by the four valid cells must be background, which also proves
        // that the value 98 draws nothing.
        EXPECT_EQ(CountOf(level, kBackground), 501L * 16 * zoom * zoom - drawn) << zoom;
    }
}

TEST(RenderLevel, NoZoomGivesNoPicture) {
    EXPECT_TRUE(RenderLevel(Map(), SyntheticPictures(), 0, kBackground).IsNull());
}

}  // namespace
}  // namespace zmap
