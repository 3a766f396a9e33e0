/*
 * Checks the fixed catalogue that links slots, tile codes and piece names, and the bounds of the
 * grid that stores slots. Codes and slots do not match one to one: slots 41 and 80 share code 8,
 * and slots 56, 74 and 79 have none, so going from slot to code and back can change the slot or
 * lose it.
 */
#include "model/TileCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "model/Map.h"

namespace zmap {
namespace {

// A stored 0 becomes code -1, which gives no slot. The absolute value of -32768 does not fit 16
// bits, so it has to be taken in a wider type.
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
        // Tests whether a code is present, not its value, so slot 0 counts although its code is 0.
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

TEST(PieceName, EverySlotHasANameOfItsOwnThatFitsOnOneField) {
    std::set<std::string_view> seen;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string_view name = PieceName(slot);
        // An assertion, because front and back below are undefined on an empty view.
        ASSERT_FALSE(name.empty()) << "slot " << slot;
        // The set holds views, not copies, so the names have to outlive the loop.
        EXPECT_TRUE(seen.insert(name).second) << "slot " << slot << " repeats " << name;
        // zmap pieces prints the name as the last tab-separated field of a line.
        for (const char c : name) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << "slot " << slot << " has a control character";
        }
        EXPECT_NE(name.front(), ' ') << "slot " << slot;
        EXPECT_NE(name.back(), ' ') << "slot " << slot;
    }
}

// Slots without a code still have names, so a name does not show that a piece can be saved. The
// last two cases lie just outside the valid slots 0 to 97.
TEST(PieceName, NamesWhatThePictureShowsAndNothingOutsideTheCatalogue) {
    struct Case {
        int slot;
        std::string_view name;
    };
    const Case cases[] = {
        {0, "Earth"},
        {1, "Brick"},
        {10, "Coin"},
        {17, "Pipe top left"},
        {38, "Castle window"},
        {41, "Gate doorway"},
        {56, "Start marker"},
        {74, "Ogre boss"},
        {79, "Beast boss"},
        {80, "Black block"},
        {85, "Grub facing right"},
        {97, "Clock"},
        {-1, ""},
        {98, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PieceName(c.slot), c.name) << "slot " << c.slot;
    }
}

// Zero stands both for an empty cell and for a slot that cannot be stored, so the result alone
// does not tell them apart.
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
    // The range runs past the last row, 15, and is cut there; the fill also replaces the 3 set
    // above.
    map.FillRows(14, 20, 7);
    EXPECT_EQ(map.Get(14, 0), 7);
    EXPECT_EQ(map.Get(15, 500), 7);
    EXPECT_EQ(map.Get(13, 0), kEmptyCell);
}

}  // namespace
}  // namespace zmap
