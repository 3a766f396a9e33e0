/*
 * Checks stamping a brush block onto the level, by single click and by stroke. The click cases
 * compare three things with each other: the number of changed cells StampOnce returns, the grid it
 * leaves, and the cells StampPreview promised beforehand. The stroke test passes one StampStroke
 * through successive StampAlong calls, since that object remembers where the brush has already
 * landed. Grids are written as pictures, one string per row, with a dot for an empty cell.
 */
#include "editing/Stamp.h"

#include <gtest/gtest.h>

#include "GridPicture.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::BlockFrom;
using test_support::GridFrom;
using test_support::Picture;
using test_support::PictureOf;

// A stamp of brush with its top-left cell at `at`, looked at in `area`.
struct StampCase {
    const char* name;
    Picture brush;
    std::optional<CellArea> selection;
    // May lie outside the level, even at negative rows or columns; just the brush cells that fall
    // inside are written.
    GridCell at;
    CellArea area;
    Picture after;
    // Cells whose content differs afterwards. A brush's empty cell counts when it clears a filled
    // one.
    int changed;
};

TEST(StampTest, AClickStampsTheBrushLeavingOutWhatFallsOutsideTheLevelOrSelection) {
    // With the brush at row -1, column -1 only its d reaches the level. With a selection of row 1,
    // columns 1 and 2, the brush abc over def at the origin leaves just e and f.
    const StampCase cases[] = {
        {"inside the level, empty cells included",
         {"ab", ".c"},
         std::nullopt,
         {1, 1},
         {0, 0, 4, 4},
         {"zzzz", "zabz", "z.cz", "zzzz"},
         4},
        {"at the top-left edge",
         {"ab", "cd"},
         std::nullopt,
         {-1, -1},
         {0, 0, 2, 2},
         {"dz", "zz"},
         1},
        {"at the bottom-right corner",
         {"abc", "def"},
         std::nullopt,
         {kRows - 1, kColumns - 2},
         {kRows - 2, kColumns - 3, 2, 3},
         {"zzz", "zab"},
         2},
        {"at the right end",
         {"ab", "cd"},
         std::nullopt,
         {5, kColumns - 1},
         {5, kColumns - 2, 2, 2},
         {"za", "zc"},
         2},
        {"inside a selection",
         {"abc", "def"},
         CellArea{1, 1, 1, 2},
         {0, 0},
         {0, 0, 3, 4},
         {"zzzz", "zefz", "zzzz"},
         2},
        {"wholly outside the level", {"ab"}, std::nullopt, {kRows, 3}, {0, 0, 1, 1}, {"z"}, 0},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        // Fills the level with 25, which the pictures show as z, so that a cleared cell stands out
        // as a dot.
        document.ReplaceCells(GridFrom({}, 0, 0, 25));
        zmap::test_support::StartHistoryHere(document);
        const Block brush = BlockFrom(c.brush);
        const std::optional<ToolPreview> preview = StampPreview(brush, c.at, c.selection);
        EXPECT_EQ(preview.has_value(), c.changed > 0);

        EXPECT_EQ(StampOnce(document, brush, c.at, c.selection), c.changed);
        EXPECT_EQ(PictureOf(document.Grid(), c.area), c.after);
        if (preview) {
            // The preview is pasted onto a copy of the starting level, which must then match what
            // the click really wrote.
            Map shown = GridFrom({}, 0, 0, 25);
            PasteCells(shown, preview->cells, preview->top, preview->left);
            EXPECT_EQ(shown, document.Grid()) << "the preview shows what the click writes";
        }
        EXPECT_EQ(document.CanUndo(), c.changed > 0);
        if (c.changed > 0) {
            EXPECT_TRUE(document.Undo());
            EXPECT_FALSE(document.CanUndo()) << "one step";
        }
    }
}

TEST(StampTest, AStrokeLaysTheBrushSideBySideWithoutOverlappingItself) {
    Document document;
    const Block brush = BlockFrom({"ab", "cd"});
    StampStroke stroke;
    // The pointer crosses columns 0..6 of row 0 one cell at a time, in two moves.
    std::vector<GridCell> first, second;
    for (int column = 0; column <= 3; ++column) {
        first.push_back({0, column});
    }
    // Starts again at column 3, where the first move ended, so the shared cell must not cause
    // another stamp.
    for (int column = 3; column <= 6; ++column) {
        second.push_back({0, column});
    }
    // One step around both calls, so that the two moves are undone together.
    document.BeginStep();
    // The brush is 2 wide, so it lands at columns 0 and 2 and skips 1 and 3, where it would
    // overlap itself: two stamps of 4 cells. The second move adds columns 4 and 6.
    EXPECT_EQ(StampAlong(document, brush, stroke, first, std::nullopt), 8);
    EXPECT_EQ(StampAlong(document, brush, stroke, second, std::nullopt), 8);
    document.EndStep();
    EXPECT_EQ(PictureOf(document.Grid(), {0, 0, 3, 9}),
              (Picture{"abababab.", "cdcdcdcd.", "........."}));
    EXPECT_EQ(stroke.stamped.size(), 4U);
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{}) << "the stroke is one step";

    // Along the last row only the brush's top row lands: the rest is past the level.
    StampStroke edge;
    // Needs its own StampStroke, free of the first stroke's stamps. Columns 0 and 2 are stamped
    // with 2 cells each, which makes 4.
    EXPECT_EQ(StampAlong(document, brush, edge, {{kRows - 1, 0}, {kRows - 1, 1}, {kRows - 1, 2}},
                         std::nullopt),
              4);
    EXPECT_EQ(PictureOf(document.Grid(), {kRows - 1, 0, 1, 5}), (Picture{"abab."}));
}

}  // namespace
}  // namespace zmap
