/*
 * Checks the pictures drawn of a whole level and of a single block, outside any window frame:
 * where pieces land, where they are cut off, and that the rest stays background. One-colour pieces
 * serve where position is asked, since counting a colour tells which pixels a piece covers.
 * Patterned pieces serve where a level drawn in bands is compared with the same level drawn at
 * once. Zoom is the cell size in pixels, and zoom 0 must give a null canvas.
 */
#include "view/LevelRender.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SyntheticPictures.h"
#include "model/TileCatalogue.h"
#include "view/BlockRender.h"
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
        // The map view's own rule gives the rectangle, which then loses what lies past the right
        // end: at zoom 2 it starts at x 1001, leaving one pixel column in a level 1002 wide.
        const Rect shifted = CellRectangle(59, 22, 7, 500, zoom, 0, 0);
        EXPECT_EQ(BoundsOf(level, TileColour(59)),
                  (Rect{shifted.x, shifted.y, 501 * zoom - shifted.x, shifted.height}))
            << zoom;
        // The raise is 8 pixels whatever the zoom, so y is 0, 12 and 56 at zooms 2, 5 and 16. In a
        // higher row the piece would be cut off at zoom 2.
        EXPECT_TRUE(IsExactlyRect(level, TileColour(92), {250 * zoom, 4 * zoom - 8, zoom, zoom}))
            << zoom;
        EXPECT_EQ(CountOf(level, kBlack), 0) << "no black fills";
        // Whatever the four pieces leave must be background, which also shows that 98 drew
        // nothing. At zoom 2 they cover 4 + 4 + 3 + 4 = 15 of 32064 pixels.
        const long drawn = CountOf(level, TileColour(0)) + CountOf(level, TileColour(58)) +
                           CountOf(level, TileColour(59)) + CountOf(level, TileColour(92));
        EXPECT_EQ(CountOf(level, kBackground), 501L * 16 * zoom * zoom - drawn) << zoom;
    }
}

// Every slot's picture at its catalogue size with a pattern in it, so that a pixel sampled from
// the wrong place of a picture shows, not only a picture put in the wrong place.
Pictures PatternedPictures() {
    Pictures pictures = SyntheticPictures();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        Canvas picture(entry.width, entry.height);
        for (int y = 0; y < entry.height; ++y) {
            for (int x = 0; x < entry.width; ++x) {
                // Red tells the slot; a step right adds 9 to green and 3 to blue, a step down 1
                // and 11, so neighbouring samples differ.
                picture.Set(x, y, Rgb(slot * 2, x * 9 + y, y * 11 + x * 3));
            }
        }
        pictures.tile[static_cast<std::size_t>(slot)] = picture;
    }
    return pictures;
}

TEST(RenderLevel, BandsFromAnEvenRowHoldExactlyTheWholePicturesRows) {
    const Pictures pictures = PatternedPictures();
    Map grid;
    // The values run from -1 (empty) to kSlotCount + 1, so two numbers that are no slot are mixed
    // in as well.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Every slot, tall and raised and shifted ones among them, next to every other.
            grid.Set(row, column,
                     static_cast<int16_t>((row * 37 + column * 11) % (kSlotCount + 3) - 1));
        }
    }
    // Bands need not start at a cell's edge: at zoom 5, the second band of 6 starts at pixel row
    // 6, inside cell row 1.
    for (const int zoom : {1, 2, 3, 4, 5, 7, 16, 33, 64}) {
        const Canvas whole = RenderLevel(grid, pictures, zoom, kBackground);
        for (const int rows : {2, 6, 16}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", bands of " << rows);
            for (int top = 0; top < whole.Height(); top += rows) {
                const Canvas band = RenderLevelRows(grid, pictures, zoom, kBackground, top, rows);
                ASSERT_EQ(band.Width(), whole.Width());
                // The last band may be shorter: at zoom 1, bands of 6 start at 0, 6 and 12, and
                // the last holds 4 rows.
                ASSERT_EQ(band.Height(), std::min(rows, whole.Height() - top)) << top;
                const Pixel* from = whole.Pixels() + static_cast<std::size_t>(top) * whole.Width();
                // std::equal has no end for its second range; the size assertions above keep it
                // from reading past the whole picture.
                ASSERT_TRUE(
                    std::equal(band.Pixels(), band.Pixels() + band.Width() * band.Height(), from))
                    << "band at row " << top;
            }
        }
    }
    // At zoom 4 the level is 16 * 4 = 64 pixels high, so row 64 is the first one below it.
    EXPECT_TRUE(RenderLevelRows(grid, pictures, 4, kBackground, 64, 2).IsNull()) << "below";
    EXPECT_TRUE(RenderLevelRows(grid, pictures, 0, kBackground, 0, 2).IsNull());
}

TEST(RenderLevel, NoZoomGivesNoPicture) {
    EXPECT_TRUE(RenderLevel(Map(), SyntheticPictures(), 0, kBackground).IsNull());
}

TEST(RenderBlock, DrawsTheBlockAsTheMapWouldAtItsCorner) {
    const Pictures pictures = SyntheticPictures();
    const Block block{2, 3, {58, -1, 0, 1, 92, 98}};  // tall, empty, plain; plain, raised, none
    for (const int zoom : {2, 16}) {
        const Canvas picture = RenderBlock(block, pictures, zoom, kBackground);
        ASSERT_EQ(picture.Width(), 3 * zoom);
        ASSERT_EQ(picture.Height(), 2 * zoom);
        EXPECT_EQ(BoundsOf(picture, TileColour(58)), (Rect{0, 0, zoom, zoom})) << "cut at the top";
        EXPECT_TRUE(IsExactlyRect(picture, TileColour(0), {2 * zoom, 0, zoom, zoom})) << zoom;
        EXPECT_TRUE(IsExactlyRect(picture, TileColour(1), {0, zoom, zoom, zoom})) << zoom;
        EXPECT_EQ(CountOf(picture, kBlack), 0) << "no black fills";
    }
    // Raised by 8 pixels over the cell above it, as on the map.
    const Canvas large = RenderBlock(block, pictures, 16, kBackground);
    // Checked at zoom 16 only: at zoom 2 the same 8 pixels would lift the piece to y -6, wholly
    // off the picture.
    EXPECT_TRUE(IsExactlyRect(large, TileColour(92), {16, 8, 16, 16}));
    EXPECT_TRUE(RenderBlock(Block{}, pictures, 4, kBackground).IsNull());
    EXPECT_TRUE(RenderBlock(block, pictures, 0, kBackground).IsNull());
}

TEST(RenderBlock, TheZoomToFitKeepsTheBlockInItsRoomFrom1To16) {
    // The room allows 128 / 3 = 42 across and 64 / 2 = 32 down, so the upper limit of 16 decides.
    EXPECT_EQ(ZoomToFit(Block{2, 3, std::vector<int16_t>(6, 0)}, 128, 64), 16);
    // Here the width decides: 128 / 20 = 6, against 64 / 4 = 16 for the height.
    EXPECT_EQ(ZoomToFit(Block{4, 20, std::vector<int16_t>(80, 0)}, 128, 64), 6);
    // 501 columns do not fit into 128 pixels even at one pixel each; the result stays at the lower
    // limit of 1.
    EXPECT_EQ(ZoomToFit(Block{16, 501, std::vector<int16_t>(16 * 501, 0)}, 128, 64), 1);
    EXPECT_EQ(ZoomToFit(Block{}, 128, 64), 1);
}

}  // namespace
}  // namespace zmap
