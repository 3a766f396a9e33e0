#include "view/CalcScreen.h"

#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "view/LevelRender.h"

namespace zmap {
namespace {

using namespace test_support;

// Luminance 192 is the lowest that still counts as white, so this background turns white in a grey
// screen and keeps its own value in a coloured one.
constexpr Pixel kBackground = Rgb(192, 192, 192);

TEST(ScreenGrey, EachBandBeginsAtItsEdgeAndTheSumIsRounded) {
    struct Case {
        Pixel colour;
        int luminance;
        Pixel grey;
    };
    // The numbers beside the cases are 299 R + 587 G + 114 B, in thousandths. For (22, 206, 0)
    // that is 6578 + 120922 = 127500, which rounds to 128 and so is light grey; one thousandth
    // less gives 127 and dark grey.
    const Case kCases[] = {
        {Rgb(255, 255, 255), 255, kScreenWhite},
        {Rgb(192, 192, 192), 192, kScreenWhite},
        {Rgb(76, 238, 255), 192, kScreenWhite},     // 191500: rounded up onto the edge
        {Rgb(185, 232, 0), 191, kScreenLightGrey},  // 191499: rounded down below it
        {Rgb(191, 191, 191), 191, kScreenLightGrey},
        {Rgb(128, 128, 128), 128, kScreenLightGrey},
        {Rgb(22, 206, 0), 128, kScreenLightGrey},    // 127500
        {Rgb(137, 128, 100), 127, kScreenDarkGrey},  // 127499
        {Rgb(127, 127, 127), 127, kScreenDarkGrey},
        {Rgb(64, 64, 64), 64, kScreenDarkGrey},
        {Rgb(179, 17, 0), 64, kScreenDarkGrey},  // 63500
        {Rgb(2, 99, 42), 63, kScreenBlack},      // 63499
        {Rgb(63, 63, 63), 63, kScreenBlack},
        {Rgb(0, 0, 255), 29, kScreenBlack},  // blue weighs least
        {Rgb(0, 0, 0), 0, kScreenBlack},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        EXPECT_EQ(Luminance(c.colour), c.luminance);
        EXPECT_EQ(ScreenGrey(c.colour), c.grey);
    }
}

// A level with a piece in every cell of the screen rows, and the tall, raised and shifted
// pieces where they reach into neighbouring cells, over the whole width.
Map BusyLevel() {
    Map grid;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 9; row < kRows; ++row) {
            // Cells whose column and row add up to a multiple of 3 stay empty, so the background
            // shows between the pieces too.
            if ((column + row) % 3 != 0) {
                grid.Set(row, column, static_cast<int16_t>((column * 7 + row) % kSlotCount));
            }
        }
    }
    // These columns sit at or just left of the blocks compared below. A block starting at column
    // 17 must still show what the piece in column 16 pushes over its left edge.
    for (const int column : {0, 1, 16, 17, 489, 490, 491, 499, 500}) {
        grid.Set(10, column, 59);  // shifted half a cell right, 22 high
        grid.Set(13, column, 74);  // 28 x 34
        grid.Set(15, column, 92);  // raised by 8
    }
    return grid;
}

TEST(ScreenBlock, IsTheLevelRenderBelowTheBlueLineWithBlackPastTheEnd) {
    const Pictures pictures = SyntheticPictures();
    const Map grid = BusyLevel();
    const Canvas level = RenderLevel(grid, pictures, 16, kBackground);
    for (const int column : {0, 1, 17, 250, 491, 492, 499, 500}) {
        SCOPED_TRACE(column);
        const Canvas block = ScreenBlock(grid, pictures, kBackground, column);
        ASSERT_EQ(block.Width(), 160);
        ASSERT_EQ(block.Height(), 100);
        int mismatches = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 160; ++x) {
                const int levelX = 16 * column + x;
                // The width is tested first, so the level is not read past its right end. At
                // column 500, x 16 is level x 8016, which equals the width, and black is expected
                // from there on.
                const Pixel expected =
                    levelX < level.Width() ? level.At(levelX, 156 + y) : kScreenBlack;
                mismatches += block.At(x, y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// A cell's place in the block is 16 x (column - first column) across and 16 x row - 156 down. Row
// 15, column 9 therefore lands at (144, 84), and row 12 at y 36.
TEST(ScreenBlock, BoundsAtTheFirstTheLastFullAndTheLastColumn) {
    const Pictures pictures = SyntheticPictures();
    Map grid;
    grid.Set(9, 0, 0);     // above the screen but for its last 4 pixel rows (144..159)
    grid.Set(15, 9, 1);    // the first screen's bottom-right cell
    grid.Set(15, 10, 2);   // just right of it
    grid.Set(12, 491, 3);  // first column of the last full screen
    grid.Set(15, 500, 4);  // the level's last cell
    const Canvas first = ScreenBlock(grid, pictures, kBackground, 0);
    EXPECT_TRUE(IsExactlyRect(first, TileColour(0), {0, 0, 16, 4}));
    EXPECT_TRUE(IsExactlyRect(first, TileColour(1), {144, 84, 16, 16}));
    EXPECT_EQ(CountOf(first, TileColour(2)), 0);
    EXPECT_EQ(CountOf(first, kScreenBlack), 0);

    const Canvas lastFull = ScreenBlock(grid, pictures, kBackground, kLastFullScreenColumn);
    EXPECT_TRUE(IsExactlyRect(lastFull, TileColour(3), {0, 36, 16, 16}));
    EXPECT_TRUE(IsExactlyRect(lastFull, TileColour(4), {144, 84, 16, 16}));
    EXPECT_EQ(CountOf(lastFull, kScreenBlack), 0) << "column 491 ends at the level's end";

    const Canvas last = ScreenBlock(grid, pictures, kBackground, kLastScreenColumn);
    EXPECT_TRUE(IsExactlyRect(last, TileColour(4), {0, 84, 16, 16}));
    EXPECT_TRUE(IsExactlyRect(last, kScreenBlack, {16, 0, 144, 100}));

    // Columns outside the level are held at its ends.
    EXPECT_EQ(CountOf(ScreenBlock(grid, pictures, kBackground, -3), TileColour(1)), 256);
    // 9000 is held at column 500, which leaves one 16-pixel cell of level and 144 black columns.
    // Above, -3 is held at column 0, where piece 1 shows whole as 16 x 16 = 256 pixels.
    EXPECT_EQ(CountOf(ScreenBlock(grid, pictures, kBackground, 9000), kScreenBlack), 144 * 100);
}

TEST(CalcScreen, GreysTheBlockUnlessColourAndRepeatsEachPixelScaleTimes) {
    Pictures pictures = SyntheticPictures();
    pictures.tile[5] = Canvas(16, 16, Rgb(200, 50, 50));  // luminance 95: dark grey
    Map grid;
    grid.Set(15, 0, 5);
    ScreenOptions options;
    const Canvas greys = CalcScreen(grid, pictures, kBackground, options);
    EXPECT_TRUE(IsExactlyRect(greys, kScreenDarkGrey, {0, 84, 16, 16}));
    EXPECT_EQ(CountOf(greys, kScreenWhite), 160 * 100 - 256) << "the background is white";
    options.colour = true;
    const Canvas colour = CalcScreen(grid, pictures, kBackground, options);
    EXPECT_TRUE(IsExactlyRect(colour, Rgb(200, 50, 50), {0, 84, 16, 16}));
    EXPECT_EQ(CountOf(colour, kBackground), 160 * 100 - 256);

    for (const int scale : {1, 2, 3, 4}) {
        SCOPED_TRACE(scale);
        // Replacing all the options also turns colour off again, which the comparison with the
        // grey picture needs.
        options = {.column = 0, .scale = scale, .colour = false};
        const Canvas large = CalcScreen(grid, pictures, kBackground, options);
        ASSERT_EQ(large.Width(), 160 * scale);
        ASSERT_EQ(large.Height(), 100 * scale);
        EXPECT_TRUE(IsExactlyRect(large, kScreenDarkGrey, {0, 84 * scale, 16 * scale, 16 * scale}));
        int mismatches = 0;
        for (int y = 0; y < large.Height(); ++y) {
            for (int x = 0; x < large.Width(); ++x) {
                // Integer division leads back to the source pixel: at scale 3, x 3, 4 and 5 all
                // read x 1.
                mismatches += large.At(x, y) != greys.At(x / scale, y / scale) ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
    // A scale outside 1..4 is held there.
    EXPECT_EQ(CalcScreen(grid, pictures, kBackground, {.scale = 0}).Width(), 160);
    EXPECT_EQ(CalcScreen(grid, pictures, kBackground, {.scale = 9}).Width(), 640);
}

TEST(ScreenColumnAtPointer, FiveLeftOfThePointerHeldInsideTheLevel) {
    // The upper bound is the last full screen's column, 491, not the level's last: pointer 500
    // would give 495 and is held at 491.
    const std::pair<int, int> kCases[] = {{0, 0},     {5, 0},     {6, 1},     {250, 245},
                                          {496, 491}, {500, 491}, {640, 491}, {-4, 0}};
    for (const auto& [pointer, first] : kCases) {
        EXPECT_EQ(ScreenColumnAtPointer(pointer), first) << pointer;
    }
}

// Each step: the pointer's column (nothing: elsewhere), whether it rested there, and the
// screen's first column after it (nothing: as it was).
TEST(ScreenFollow, MovesOnlyOnceThePointerRestedOnAnotherColumn) {
    ScreenFollow follow;
    struct Step {
        std::optional<int> pointer;
        bool rested;
        std::optional<int> first;
    };
    const Step kSteps[] = {
        {std::nullopt, true, std::nullopt},  // never over the map: nothing to follow
        {205, true, 200},                    // rested on column 205: the screen shows 200 - 209
        {205, true, std::nullopt},           // still there: a key may have moved the screen
        // A quick move across the map into the preview: no column is rested on.
        {190, false, std::nullopt},
        {150, false, std::nullopt},
        {90, false, std::nullopt},
        {std::nullopt, true, std::nullopt},  // over the preview: the screen stays at 200
        {21, true, 16},
        {std::nullopt, false, std::nullopt},  // left the map
        {21, true, 16},                       // back at the same column: followed again
        {22, false, std::nullopt},
        {21, true, std::nullopt},  // back where it was followed before the pass: it stays
        {499, true, 491},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.pointer.value_or(-1));
        follow.PointerAt(step.pointer);
        EXPECT_EQ(step.rested ? follow.Rested() : std::nullopt, step.first);
    }
}

}  // namespace
}  // namespace zmap
