#include "view/GreyLookalikes.h"

#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "view/CalcScreen.h"

namespace zmap {
namespace {

using namespace test_support;

// Every slot's picture stripes white and black by the bits of its number, so any two slots
// differ in their greys in at least a seventh of their pixels; then a few are made alike.
Pictures StripedPictures() {
    Pictures pictures = SyntheticPictures();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
            picture.Pixels()[i] = ((slot >> (i % 7)) & 1) != 0 ? kWhite : kBlack;
        }
    }
    // Slot 3 shows slot 2 in other colours of the same greys.
    Canvas& three = pictures.tile[3];
    three = pictures.tile[2];
    for (int i = 0; i < 256; ++i) {
        three.Pixels()[i] = three.Pixels()[i] == kWhite ? Rgb(200, 255, 220) : Rgb(40, 10, 60);
    }
    // Slot 5 differs from slot 4 in 12 of 256 pixels (4.7 %), slot 7 from slot 6 in 13 (5.1 %).
    pictures.tile[5] = pictures.tile[4];
    pictures.tile[7] = pictures.tile[6];
    for (int i = 0; i < 13; ++i) {
        const auto flip = [](Pixel p) { return p == kWhite ? Rgb(100, 100, 100) : kWhite; };
        if (i < 12) {
            pictures.tile[5].Pixels()[i * 20] = flip(pictures.tile[5].Pixels()[i * 20]);
        }
        pictures.tile[7].Pixels()[i * 19] = flip(pictures.tile[7].Pixels()[i * 19]);
    }
    // Slot 54 (15 x 16) has slot 0's greys as far as they go, but not its size.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 15; ++x) {
            pictures.tile[54].Set(x, y, pictures.tile[0].At(x, y));
        }
    }
    return pictures;
}

TEST(GreyLookalikes, PairsOfOneSizeWhoseGreysDifferInFewerThanFivePercent) {
    const std::vector<GreyLookalike> found = FindGreyLookalikes(StripedPictures());
    const std::vector<GreyLookalike> expected{{2, 3, 0, 256}, {4, 5, 12, 256}};
    EXPECT_EQ(found, expected);
}

TEST(GreyLookalikes, TheLevelUsesAPairSideBySideAcrossOrDown) {
    const std::vector<GreyLookalike> pairs{{2, 3, 0, 256}, {4, 5, 12, 256}, {10, 11, 0, 256}};
    Map grid;
    grid.Set(15, 40, 3);  // 3 beside 2, either way round, across and down
    grid.Set(15, 41, 2);
    grid.Set(14, 41, 3);
    grid.Set(0, 499, 2);
    grid.Set(0, 500, 3);  // at the level's right end
    grid.Set(7, 100, 4);  // 4 and 5 only diagonally
    grid.Set(8, 101, 5);
    grid.Set(3, 200, 10);  // 10 beside 10 and beside 12, neither a pair
    grid.Set(3, 201, 10);
    grid.Set(4, 200, 12);
    const std::vector<LookalikesInLevel> used = LookalikesSideBySide(grid, pairs);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].pair, pairs[0]);
    const std::vector<MeetingCell> cells{{15, 40, true}, {14, 41, false}, {0, 499, true}};
    EXPECT_EQ(used[0].cells, cells);
    EXPECT_EQ(used[0].Columns(), (std::vector<int>{40, 41, 499}));

    EXPECT_TRUE(LookalikesSideBySide(Map(), pairs).empty());
    EXPECT_TRUE(LookalikesSideBySide(grid, {}).empty());
}

}  // namespace
}  // namespace zmap
