#include "model/TileCatalogue.h"

#include <gtest/gtest.h>

#include "model/Map.h"

namespace zmap {
namespace {

TEST(SlotOfCode, MapsCodesToTheFirstSlotCarryingThem) {
    struct Case {
        int16_t code;
        int16_t slot;
    };
    const Case cases[] = {
        {-1, -1},     {0, 0},      {121, 67}, {94, 97}, {8, 41},   // 8 is on slots 41 and 80
        {54, -1},     {100, -1},   {122, -1}, {-5, 2},  {-2, 47},  // negative: absolute value
        {-32768, -1}, {32767, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotOfCode(c.code), c.slot) << "code " << c.code;
    }
}

TEST(Catalogue, CarriesTheNinetyFourCodesInUse) {
    int withCode = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (TileCode(slot)) {
            ++withCode;
            // Every code comes back to a slot with that code (slot 80 comes back as 41).
            EXPECT_EQ(TileCode(SlotOfCode(static_cast<int16_t>(*TileCode(slot)))), TileCode(slot));
        }
    }
    EXPECT_EQ(withCode, 95);  // 94 distinct codes, code 8 twice
    EXPECT_FALSE(TileCode(56));
    EXPECT_FALSE(TileCode(74));
    EXPECT_FALSE(TileCode(79));
}

TEST(StoredCellValue, IsCodePlusOneAndZeroForNothingToWrite) {
    EXPECT_EQ(StoredCellValue(kEmptyCell), 0);
    EXPECT_EQ(StoredCellValue(0), 1);
    EXPECT_EQ(StoredCellValue(67), 122);
    EXPECT_EQ(StoredCellValue(80), 9);
    EXPECT_EQ(StoredCellValue(56), 0);  // no code
    EXPECT_EQ(StoredCellValue(98), 0);  // not a slot
}

TEST(Map, StartsEmptyAndWritesOnlyInsideTheGrid) {
    Map map;
    for (int16_t cell : map.Cells()) {
        ASSERT_EQ(cell, kEmptyCell);
    }
    EXPECT_TRUE(map.Set(15, 500, 3));
    EXPECT_FALSE(map.Set(16, 0, 3));
    EXPECT_FALSE(map.Set(0, 501, 3));
    EXPECT_FALSE(map.Set(-1, 0, 3));
    EXPECT_EQ(map.Get(15, 500), 3);
    map.FillRows(14, 20, 7);
    EXPECT_EQ(map.Get(14, 0), 7);
    EXPECT_EQ(map.Get(15, 500), 7);
    EXPECT_EQ(map.Get(13, 0), kEmptyCell);
}

}  // namespace
}  // namespace zmap
