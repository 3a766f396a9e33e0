/*
 * Runs the ground and ceiling builders on a new document and compares the grid cell by cell with a
 * table of expected rows. Each case applies its fills in order to one document, so a later strip
 * can cover an earlier one. The other tests check that a build without a selected piece is refused
 * with one message and no change, and that the texts fit the strip.
 */
#include "editing/Builders.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/FakePlatform.h"

namespace zmap {
namespace {

struct Fill {
    Strip strip;
    int height;
    int16_t slot;
};

struct StripCase {
    const char* name;
    std::vector<Fill> fills;
    // Indexed by row from the top. A ceiling grows down from row 0 and a ground up from row 15:
    // ground 10 fills rows 6 to 15, then ceiling 10 fills rows 0 to 9 and takes over rows 6 to 9.
    // A ground of 40 is cut to 15 and leaves row 0 free, which a ceiling of 0, raised to 1, fills.
    std::array<int16_t, kRows> rows;  // every column of each row afterwards
};

constexpr int16_t e = kEmptyCell;
// The two slots differ so that an overlap shows which fill came last.
constexpr int16_t g = 1, c = 2;  // the ground's and the ceiling's slot

TEST(BuildersTest, StripsFillWholeRowsAndTheLaterFillWins) {
    const StripCase cases[] = {
        {"ground 1", {{Strip::Ground, 1, g}}, {e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, g}},
        {"ceiling 1", {{Strip::Ceiling, 1, c}}, {c, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e}},
        {"ground 15", {{Strip::Ground, 15, g}}, {e, g, g, g, g, g, g, g, g, g, g, g, g, g, g, g}},
        {"ceiling 15", {{Strip::Ceiling, 15, c}}, {c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, e}},
        {"ground 10, ceiling 10",
         {{Strip::Ground, 10, g}, {Strip::Ceiling, 10, c}},
         {c, c, c, c, c, c, c, c, c, c, g, g, g, g, g, g}},
        {"height kept within 1..15",
         {{Strip::Ground, 40, g}, {Strip::Ceiling, 0, c}},
         {c, g, g, g, g, g, g, g, g, g, g, g, g, g, g, g}},
    };
    for (const StripCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        test_support::FakePlatform platform;
        Document document;
        ToolState tools;
        for (const Fill& fill : sc.fills) {
            tools.selectedSlot = fill.slot;
            EXPECT_TRUE(
                BuildStrip(document, tools.selectedSlot, platform, fill.strip, fill.height));
        }
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // ASSERT ends the test at the first wrong cell; otherwise one wrong strip could
                // report thousands of them.
                ASSERT_EQ(document.Grid().Get(row, column), sc.rows[row])
                    << "row " << row << " column " << column;
            }
        }
        EXPECT_TRUE(document.IsDirty());
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST(BuildersTest, WithoutASelectionTheBuilderComplainsAndChangesNothing) {
    for (const Strip strip : {Strip::Ground, Strip::Ceiling}) {
        test_support::FakePlatform platform;
        Document document;
        ToolState tools;
        // -1 means that no piece is selected; slot 0 is a real piece.
        tools.selectedSlot = -1;
        // A ground of height 5 would cover rows 11 to 15 and overwrite this cell, so a build that
        // went ahead would show.
        document.SetCell(15, 0, 4);
        // Setting the cell made the document dirty. Without this the check after the refused build
        // could not tell whose change it was.
        document.MarkClean();
        const Map before = document.Grid();
        EXPECT_FALSE(BuildStrip(document, tools.selectedSlot, platform, strip, 5));
        EXPECT_EQ(document.Grid(), before);
        EXPECT_FALSE(document.IsDirty());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  strip == Strip::Ground ? "You Must Have A Tile Selected To Make It The Ground!"
                                         : "You Must Have A Tile Selected To Make It The Ceiling!");
        EXPECT_EQ(platform.messages[0].title, "Error: Select Tile");
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    }
}

TEST(BuildersTest, HeightCaptionNamesTheStripAndTheValue) {
    EXPECT_EQ(HeightCaption(Strip::Ground, 3), "Choose Ground Height: (3)");
    EXPECT_EQ(HeightCaption(Strip::Ceiling, 15), "Choose Ceiling Height: (15)");
    // STREQ compares the characters; EQ on C strings would compare their addresses.
    EXPECT_STREQ(TextsFor(Strip::Ground).objectName, "Form_BuildGround");
    EXPECT_STREQ(TextsFor(Strip::Ceiling).objectName, "Form_BuildCeiling");
}

}  // namespace
}  // namespace zmap
