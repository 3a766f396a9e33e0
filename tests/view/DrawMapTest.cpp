/*
 * Checks how the tile grid is drawn into a pixel buffer, both cell by cell and in the variant that
 * clears and draws together. CellRectangle is pinned by a table of hand-worked rectangles, and
 * PlacementOf is then compared with CellRectangle. ReferenceMap builds on CellRectangle to paint a
 * whole frame the slow, literal way, and the random-grid tests compare DrawMap and ClearAndDrawMap
 * with that frame pixel by pixel. One-colour pictures serve where a test looks for a rectangle,
 * patterned ones where the sampling inside a scaled picture has to show. For views outside the
 * normal range, DrawMap on a cleared canvas is itself the expected result.
 */
#include "view/DrawMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "SyntheticPictures.h"
#include "model/Document.h"

namespace zmap {
namespace {

// A grid whose every cell is drawn from low..high (empty, invalid and real slots alike), the
// same for the same seed.
Map CrowdedRandomGrid(unsigned seed, int low, int high) {
    // The engine's number sequence is fixed by the C++ standard, but the distribution's is left to
    // the library, so another standard library may give another grid for the same seed. No
    // expected value may therefore depend on particular cells; the callers compare with
    // ReferenceMap, drawn from the same grid.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cell(low, high);
    Map grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            grid.Set(row, column, static_cast<int16_t>(cell(random)));
        }
    }
    return grid;
}

using test_support::IsExactlyRect;
using test_support::kBlack;
using test_support::TileColour;

// Marks pixels that DrawMap left alone, so it has to differ from kBlack and from the tile colours
// the tests look for.
constexpr Pixel kBackground = Rgb(255, 255, 255);

// Straight from the rules: clear, one stretch per non-empty cell of every column, the fills.
Canvas ReferenceMap(const Map& grid, const ViewState& view, const Pictures& pictures,
                    Pixel background) {
    // The constructor's fill is the clearing step; cells skipped below simply keep this colour.
    Canvas expected(kSurfaceWidth, kSurfaceHeight, background);
    const int zoom = view.zoomSize;
    const int rowOffset = RowOffset(view.scrollY);
    // The order decides what covers what. Columns go left to right, so a picture shifted into the
    // next column is covered by that column's cell; rows go bottom up, so the top of a tall
    // picture is covered by the cell above it.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = grid.Get(row, column);
            // Must come before the lookup: a negative slot or one from kSlotCount up would index
            // outside pictures.tile.
            if (slot < 0 || slot >= kSlotCount) {
                continue;
            }
            const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
            // The height comes from the picture itself, not from the catalogue, so tests may swap
            // in pictures of other sizes. The whole picture is stretched onto the cell's
            // rectangle, which may lie partly or wholly outside the canvas.
            expected.StretchCopy(
                picture, {0, 0, picture.Width(), picture.Height()},
                CellRectangle(slot, picture.Height(), row, column, zoom, view.scrollX, rowOffset));
        }
    }
    const Canvas& black = pictures.beyondLevel;
    const Rect whole{0, 0, black.Width(), black.Height()};
    // The fills come last so that they cover pictures reaching past the grid. At zoom 32 with row
    // offset 8 the lower one starts at y 32 * (16 - 8) = 256; at zoom 16 and scrollX 471 the right
    // one starts at x 16 * 30 = 480. Started at 0 or later, 849 x 880 is enough to reach the
    // surface's far edges. The size also sets the stretch, so it shows when the black picture is
    // patterned.
    expected.StretchCopy(black, whole, {0, zoom * (kRows - rowOffset), 849, 880});
    expected.StretchCopy(black, whole, {zoom * (kColumns - view.scrollX), 0, 849, 880});
    return expected;
}

// Slots by picture size, from the catalogue.
constexpr int kPlain = 0;      // 16 x 16
constexpr int kTall22 = 58;    // 16 x 22
constexpr int kShifted = 59;   // 16 x 22, half a cell to the right
constexpr int kTall24 = 62;    // 16 x 24
constexpr int kShort14 = 65;   // 16 x 14
constexpr int kSqueezed = 74;  // 28 x 34
constexpr int kNarrow = 54;    // 15 x 16
constexpr int kRaised = 92;    // 16 x 16, 8 pixels higher

// GoogleTest builds a new fixture for each test, so the tests begin with a fresh document, a
// default view and one-colour pictures, and cells a test doesn't set are empty.
class DrawMapTest : public ::testing::Test {
  protected:
    // DrawMap doesn't clear, so the buffer is filled with kBackground first and untouched pixels
    // can be recognised afterwards.
    Canvas Draw() {
        Canvas buffer(kSurfaceWidth, kSurfaceHeight, kBackground);
        DrawMap(document.Grid(), view, pictures, buffer);
        return buffer;
    }

    Document document;
    ViewState view;
    Pictures pictures = test_support::SyntheticPictures();
};

// Position and height are each rounded to the nearest whole pixel, with halves going to the even
// neighbour. Because they are rounded separately, a picture's bottom edge can miss the cell's: 16
// x 24 at zoom 5 is 7.5 high, so 8; in row 2 its top is 10 - 2.5 = 7.5, so 8, and it ends at 16
// instead of 15. In row 3 the top is 12.5, so 12, and it ends at 20 with the cell.
TEST(CellRectangle, FollowsTheZoomAndTheRoundingOfHalves) {
    struct Case {
        const char* what;
        int slot, row, column, zoom, firstColumn, firstRow;
        Rect expected;
    };
    // Two rows of the table are easy to misread. The 14-pixel picture moves up by 2, from 160 to
    // 158, and so ends at 172 rather than at the cell's bottom, 176. Slot 92 moves up by 8 screen
    // pixels at any of the zooms listed: 160 to 152, 320 to 312 and 80 to 72.
    const std::vector<Case> cases = {
        {"plain cell", kPlain, 15, 2, 16, 0, 0, {32, 240, 16, 16}},
        {"plain cell at 200 %", kPlain, 15, 2, 32, 0, 0, {64, 480, 32, 32}},
        {"plain cell scrolled down 8 rows", kPlain, 15, 2, 32, 0, 8, {64, 224, 32, 32}},
        {"plain cell scrolled right", kPlain, 0, 10, 16, 4, 0, {96, 0, 16, 16}},
        {"16 x 22 at 100 %", kTall22, 10, 0, 16, 0, 0, {0, 154, 16, 22}},
        {"16 x 22 at 25 %: 38.5 and 5.5 go to even", kTall22, 10, 0, 4, 0, 0, {0, 38, 4, 6}},
        {"16 x 22 at 75 %: 115.5 and 16.5 go to even", kTall22, 10, 0, 12, 0, 0, {0, 116, 12, 16}},
        {"16 x 14 is raised too", kShort14, 10, 0, 16, 0, 0, {0, 158, 16, 14}},
        {"slot 92 at 100 %", kRaised, 10, 0, 16, 0, 0, {0, 152, 16, 16}},
        {"slot 92 at 200 %: 8 pixels, not half a cell", kRaised, 10, 0, 32, 0, 0, {0, 312, 32, 32}},
        {"slot 92 at 50 %: a whole cell", kRaised, 10, 0, 8, 0, 0, {0, 72, 8, 8}},
        {"16 x 24 at Z 5, row 2: one below the cell", kTall24, 2, 0, 5, 0, 0, {0, 8, 5, 8}},
        {"16 x 24 at Z 5, row 3: flush", kTall24, 3, 0, 5, 0, 0, {0, 12, 5, 8}},
        {"slot 59 at Z 5, column 3: 17.5 to 18", kShifted, 0, 3, 5, 0, 0, {18, -2, 5, 7}},
        {"slot 59 at Z 5, column 4: 22.5 to 22", kShifted, 0, 4, 5, 0, 0, {22, -2, 5, 7}},
        {"28 x 34 squeezed to one cell wide", kSqueezed, 5, 1, 16, 0, 0, {16, 62, 16, 34}},
        {"15 x 16 stretched to the cell", kNarrow, 1, 1, 16, 0, 0, {16, 16, 16, 16}},
        {"16 x 22 in row 0 reaches above the top", kTall22, 0, 0, 16, 0, 0, {0, -6, 16, 22}},
    };
    for (const Case& c : cases) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(
            CellRectangle(c.slot, entry.height, c.row, c.column, c.zoom, c.firstColumn, c.firstRow),
            c.expected)
            << c.what;
    }
}

// PlacementOf takes what depends on slot, height and zoom once, and At then needs just the cell's
// corner in pixels. Rounding halves to even depends on whether that corner is odd or even, so a
// fixed offset found for one cell could be wrong for its neighbour; hence the sweep over many
// rows, columns and zooms.
TEST(PlacementOf, GivesCellRectangleForEveryCell) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int height = Catalogue()[static_cast<std::size_t>(slot)].height;
        for (int zoom = 1; zoom <= 64; ++zoom) {
            const SlotPlacement placement = PlacementOf(slot, height, zoom);
            // Rows above firstRow give negative corners, so rounding below zero is covered as
            // well.
            for (int firstRow = 0; firstRow <= kRows; firstRow += 3) {
                for (int row = 0; row < kRows; ++row) {
                    for (const int column : {0, 1, 2, 7, 500}) {
                        // The last column is measured from column 471, which puts it 29 cells into
                        // the view; the others are measured from column 0.
                        const int firstColumn = column == 500 ? 471 : 0;
                        const Rect expected =
                            CellRectangle(slot, height, row, column, zoom, firstColumn, firstRow);
                        // An assertion rather than an expectation: one wrong rounding would
                        // otherwise be reported for thousands of cells.
                        ASSERT_EQ(
                            placement.At(zoom * (column - firstColumn), zoom * (row - firstRow)),
                            expected)
                            << "slot " << slot << " zoom " << zoom << " cell " << row << ","
                            << column << " first row " << firstRow;
                    }
                }
            }
        }
    }
}

TEST_F(DrawMapTest, DrawsEachCellAndBlackBeyondTheGrid) {
    struct Case {
        const char* what;
        int slot, row, column, zoom, scrollX, scrollY;
        Rect drawn;      // the visible part of the picture
        int blackFromY;  // first black row below the grid (>= 276: none visible)
    };
    // The drawn rectangle is the cell rectangle cut to the surface. Slot 59 in column 3 at scrollX
    // 4 starts at -16 + 8 = -8, so 8 of its 16 columns remain, from x 0; its top is 32 - 6 = 26.
    // The black starts at zoom * (rows left after scrolling): ScrollY 5 hides one row, giving 16 *
    // 15 = 240.
    const std::vector<Case> cases = {
        {"100 %", kPlain, 15, 2, 16, 0, 0, {32, 240, 16, 16}, 256},
        {"200 % scrolled 8 rows", kPlain, 15, 2, 32, 0, 65, {64, 224, 32, 32}, 256},
        {"ScrollY 4 is still row offset 0", kPlain, 1, 0, 16, 0, 4, {0, 16, 16, 16}, 256},
        {"ScrollY 5 is row offset 1", kPlain, 1, 0, 16, 0, 5, {0, 0, 16, 16}, 240},
        {"16 x 22 at 25 %", kTall22, 10, 0, 4, 0, 0, {0, 38, 4, 6}, 64},
        {"16 x 22 at 75 %", kTall22, 10, 0, 12, 0, 0, {0, 116, 12, 16}, 192},
        {"16 x 22 clipped at the top", kTall22, 0, 0, 16, 0, 0, {0, 0, 16, 16}, 256},
        {"slot 59 at Z 5", kShifted, 3, 4, 5, 0, 0, {22, 13, 5, 7}, 80},
        {"28 x 34 squeezed", kSqueezed, 5, 1, 16, 0, 0, {16, 62, 16, 34}, 256},
        {"15 x 16 stretched", kNarrow, 1, 1, 16, 0, 0, {16, 16, 16, 16}, 256},
        {"scrolled right, clipped on the left", kShifted, 2, 3, 16, 4, 0, {0, 26, 8, 22}, 256},
        {"last column at ScrollX 471", kPlain, 0, 500, 16, 471, 0, {464, 0, 16, 16}, 256},
    };
    for (const Case& c : cases) {
        // Without the reset, cells and scroll positions of earlier cases would stay and
        // IsExactlyRect could find the wrong pixels.
        document = Document{};
        view = {};
        document.SetCell(c.row, c.column, static_cast<int16_t>(c.slot));
        view.zoomSize = static_cast<int16_t>(c.zoom);
        view.scrollX = static_cast<int16_t>(c.scrollX);
        view.scrollY = static_cast<int16_t>(c.scrollY);
        const Canvas buffer = Draw();
        EXPECT_TRUE(IsExactlyRect(buffer, TileColour(c.slot), c.drawn)) << c.what;
        const int gridRight = c.zoom * (kColumns - c.scrollX);
        // In all these cases x 0 lies left of the right-hand fill, so black there comes from the
        // lower fill alone and must begin exactly at blackFromY.
        for (int y = 0; y < kSurfaceHeight; ++y) {
            EXPECT_EQ(buffer.At(0, y) == kBlack, y >= c.blackFromY) << c.what << " y " << y;
        }
        // Among these cases only scrollX 471 brings the grid's right edge into view, at x 480. The
        // pixels on both sides of the edge are checked, so a fill that starts one pixel early or
        // late fails.
        if (gridRight < kSurfaceWidth) {
            EXPECT_EQ(buffer.At(gridRight - 1, 0) == kBlack, false) << c.what;
            EXPECT_EQ(buffer.At(gridRight, 0), kBlack) << c.what;
        }
    }
}

TEST_F(DrawMapTest, EmptyAndInvalidCellsKeepTheBackground) {
    // At zoom 4 the grid is 2004 pixels wide, so the right-hand fill is out of view and the lower
    // one starts at 4 * 16 = 64.
    view.zoomSize = 4;
    // kSlotCount is the first value past the last slot; the next two are negative, down to the
    // smallest an int16_t holds.
    document.SetCell(3, 3, kSlotCount);
    document.SetCell(4, 4, -2);
    document.SetCell(5, 5, INT16_MIN);
    const Canvas buffer = Draw();
    // The grid ends at y 64; the background fills everything above, black everything below.
    EXPECT_TRUE(IsExactlyRect(buffer, kBackground, {0, 0, kSurfaceWidth, 64}));
    EXPECT_TRUE(IsExactlyRect(buffer, kBlack, {0, 64, kSurfaceWidth, kSurfaceHeight - 64}));
}

TEST_F(DrawMapTest, FullyScrolledDownIsAllBlackAtAnyZoom) {
    // With the cells filled, a row that wasn't scrolled away would show up as a tile colour.
    document.FillRows(0, 15, kPlain);
    for (const int16_t zoom : {int16_t{2}, int16_t{16}, int16_t{64}}) {
        // Both values must give a row offset of all 16 rows, which puts the lower fill at y 0 for
        // any zoom.
        for (const int16_t scrollY : {int16_t{126}, int16_t{130}}) {
            view.zoomSize = zoom;
            view.scrollY = scrollY;
            EXPECT_TRUE(IsExactlyRect(Draw(), kBlack, {0, 0, kSurfaceWidth, kSurfaceHeight}))
                << zoom << " " << scrollY;
        }
    }
}

TEST_F(DrawMapTest, RightOfTheLastColumnIsBlack) {
    // The view's default zoom of 16 applies, so the 30 columns left take up 480 pixels.
    view.scrollX = 471;
    const Canvas buffer = Draw();
    // The background is left only in the grid's part of the view: x below 480, y below 256.
    EXPECT_TRUE(IsExactlyRect(buffer, kBackground, {0, 0, 480, 256}));
    // Counting the black pixels of the whole surface shows that the strip on the right and the one
    // below hold no third colour.
    EXPECT_EQ(test_support::CountOf(buffer, kBlack), kSurfaceWidth * kSurfaceHeight - 480 * 256);
}

TEST_F(DrawMapTest, LaterCellsCoverTallerPicturesBelowAndLeft) {
    // Column 471 (x 0): a tall picture in row 10 under a plain cell in row 9. Column 472 holds
    // slot 59, whose right half lies under column 473's cell. Slot 59 in column 500 goes
    // under the black right of the grid.
    view.scrollX = 471;
    // The tall picture covers y 154 to 175, and the plain cell above it covers y 144 to 159,
    // leaving the tall one 160 to 175. The order of these SetCell calls has no effect; which
    // picture lies on top follows from the drawing order over the grid.
    document.SetCell(10, 471, kTall22);
    document.SetCell(9, 471, kPlain);
    document.SetCell(10, 472, kShifted);
    document.SetCell(10, 473, 1);
    document.SetCell(5, 500, kShifted);
    const Canvas buffer = Draw();
    EXPECT_TRUE(IsExactlyRect(buffer, TileColour(kTall22), {0, 160, 16, 16}));
    EXPECT_TRUE(IsExactlyRect(buffer, TileColour(kPlain), {0, 144, 16, 16}));
    EXPECT_TRUE(IsExactlyRect(buffer, TileColour(1), {32, 160, 16, 16}));
    struct Probe {
        int x, y;
        Pixel expected;
    };
    for (const Probe probe : std::vector<Probe>{
             {23, 154, kBackground},           // left of the shifted picture
             {24, 154, TileColour(kShifted)},  // its top-left corner
             {31, 175, TileColour(kShifted)},  // its visible bottom-right
             {39, 159, TileColour(kShifted)},  // its right half above column 473's cell
             {39, 160, TileColour(1)},         // covered by column 473's cell
             {471, 80, kBackground},           // column 500, left of the shifted picture
             {472, 74, TileColour(kShifted)},  // column 500's slot 59
             {479, 95, TileColour(kShifted)},
             {480, 74, kBlack},  // its right half under the black fill
         }) {
        EXPECT_EQ(buffer.At(probe.x, probe.y), probe.expected) << probe.x << "," << probe.y;
    }
}

TEST_F(DrawMapTest, LeavingOutUnreachableColumnsChangesNothing) {
    // The same frame as drawing every cell of all 501 columns, for a crowded random grid.
    document.ReplaceCells(CrowdedRandomGrid(7, -3, kSlotCount + 2));
    struct View {
        int16_t zoom, scrollX, scrollY;
    };
    // The column just left of the view is the one most easily dropped by mistake: a slot 59 there
    // starts at -zoom + zoom / 2 and so reaches half a cell into the view. The views with a
    // nonzero scrollX exercise that edge.
    for (const View v : std::vector<View>{{2, 0, 0},
                                          {3, 17, 40},
                                          {5, 100, 0},
                                          {16, 0, 0},
                                          {16, 471, 130},
                                          {37, 203, 77},
                                          {64, 470, 64},
                                          {64, 0, 3}}) {
        view.zoomSize = v.zoom;
        view.scrollX = v.scrollX;
        view.scrollY = v.scrollY;
        const Canvas expected = ReferenceMap(document.Grid(), view, pictures, kBackground);
        const Canvas actual = Draw();
        EXPECT_TRUE(std::equal(actual.Pixels(), actual.Pixels() + kSurfaceWidth * kSurfaceHeight,
                               expected.Pixels()))
            << "zoom " << v.zoom << " scroll " << v.scrollX << "," << v.scrollY;
    }
}

// Pictures whose every pixel differs, so that a wrong sample or a misplaced window of a scaled
// picture shows; the black and white fill sources are patterned too.
Pixel Patterned(int slot, int x, int y) {
    // In a 28 x 34 picture the largest values are 8 * 27 + 3 = 219 and 5 * 33 + 1 = 166, so both
    // coordinates fit a colour channel and can be read back from a wrong pixel.
    return Rgb(slot + 1, 8 * x + 3, 5 * y + 1);
}

Canvas PatternedPicture(int width, int height, int slot) {
    Canvas picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.Set(x, y, Patterned(slot, x, y));
        }
    }
    return picture;
}

// Which pixels of actual differ from expected inside area, as text for the failure message.
std::string Differences(const Canvas& actual, const Canvas& expected, Rect area) {
    // Both canvases are read at the same coordinates, but the area is clamped to the size of
    // actual, so expected must be at least as large. The scan goes row by row, so the first
    // difference reported is the topmost, then the leftmost.
    int count = 0, firstX = -1, firstY = -1;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, actual.Height()); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, actual.Width()); ++x) {
            if (actual.At(x, y) != expected.At(x, y)) {
                if (count++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    // An empty string means no difference, which is why callers compare with "". An area wholly
    // outside the canvas gives the same answer.
    return count == 0 ? std::string()
                      : std::to_string(count) + " differ, first at " + std::to_string(firstX) +
                            "," + std::to_string(firstY);
}

TEST(ClearAndDrawMap, MatchesClearingThenDrawingEveryCell) {
    Pictures pictures = test_support::SyntheticPictures();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        pictures.tile[static_cast<std::size_t>(slot)] =
            PatternedPicture(entry.width, entry.height, slot);
    }
    // Stretched to 849 x 880, each of the 3 x 2 pixels becomes a block of 283 x 440. A fill that
    // started its stretch at the edge of the visible part, instead of at the edge of the grid,
    // would put the block borders elsewhere.
    pictures.beyondLevel = PatternedPicture(3, 2, 200);
    constexpr Pixel kPaper = Rgb(250, 240, 230);
    // Sharing it across zooms also checks that pictures scaled for one zoom are not used for the
    // next.
    ScaledPictures scaled;  // one for every frame, as the window keeps it
    // A crowded random grid with empty and invalid cells among the pictures.
    Document document;
    ViewState view;
    document.ReplaceCells(CrowdedRandomGrid(11, -3, kSlotCount + 1));
    struct View {
        int16_t zoom, scrollX, scrollY;
    };
    // Several views bring the fills inside the compared areas: at zoom 7 and scrollX 470 the
    // remaining 31 columns end at x 217, and scrollY 126 or 130 leaves no row of the grid.
    const std::vector<View> views = {{2, 0, 0},
                                     {3, 17, 40},
                                     {5, 100, 0},
                                     {7, 470, 9},
                                     {12, 3, 130},
                                     {16, 0, 0},
                                     {16, 471, 126},
                                     {31, 203, 77},
                                     {33, 1, 1},
                                     {64, 470, 64},
                                     // Past the one pass's largest zoom: the plain way, with
                                     // the view started rows down.
                                     {300, 2, 40},
                                     {257, 480, 126}};
    // The map area left of and above the scroll bars, the whole surface, and a window starting off
    // the corner, where mixing up buffer and window coordinates would show.
    const std::vector<Rect> visibles = {
        {0, 0, 625, 256}, {0, 0, kSurfaceWidth, kSurfaceHeight}, {13, 7, 300, 101}};
    for (const View& v : views) {
        view.zoomSize = v.zoom;
        view.scrollX = v.scrollX;
        view.scrollY = v.scrollY;
        const Canvas expected = ReferenceMap(document.Grid(), view, pictures, kPaper);
        Canvas drawn(kSurfaceWidth, kSurfaceHeight, kPaper);
        DrawMap(document.Grid(), view, pictures, drawn);
        EXPECT_EQ(Differences(drawn, expected, {0, 0, kSurfaceWidth, kSurfaceHeight}), "")
            << "DrawMap, zoom " << v.zoom << " scroll " << v.scrollX << "," << v.scrollY;
        for (const Rect& visible : visibles) {
            // Whatever the last frame left in the buffer must not show through.
            Canvas buffer = PatternedPicture(kSurfaceWidth, kSurfaceHeight, 99);
            ClearAndDrawMap(document.Grid(), view, pictures, kPaper, visible, buffer, scaled);
            // The comparison stops at the visible rectangle; what happens to the buffer outside it
            // is not checked here.
            EXPECT_EQ(Differences(buffer, expected, visible), "")
                << "zoom " << v.zoom << " scroll " << v.scrollX << "," << v.scrollY << " visible "
                << visible.width << "x" << visible.height;
        }
    }
}

TEST(ClearAndDrawMap, SmallestZoomsMatchTheRulesWithOddlySizedPictures) {
    // At the smallest zooms the cells are written from pictures scaled once per frame; a
    // picture too tall for that, one that scales to no rows, and a missing one sit among them.
    Pictures pictures = test_support::SyntheticPictures();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        pictures.tile[static_cast<std::size_t>(slot)] =
            PatternedPicture(entry.width, entry.height, slot);
    }
    // The catalogue still gives slot 58 a height of 22, so the result matches ReferenceMap only if
    // the picture's own height is used for placing and scaling.
    pictures.tile[kTall22] = PatternedPicture(7, 300, kTall22);  // 75 rows high at zoom 4
    pictures.tile[kShifted] = PatternedPicture(16, 200, kShifted);
    // One row at zoom 4 is 1 * 4 / 16 = 0.25 pixels high, which rounds to 0, and smaller zooms
    // give less.
    pictures.tile[kShort14] = PatternedPicture(16, 1, kShort14);  // scales to no rows
    pictures.tile[kPlain] = Canvas();
    pictures.beyondLevel = PatternedPicture(3, 2, 200);
    constexpr Pixel kPaper = Rgb(250, 240, 230);
    Document document;
    ViewState view;
    ScaledPictures scaled;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> cell(-2, kSlotCount);
    std::uniform_int_distribution<int> odd(0, 4);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A fair share of the odd pictures, so that they land next to every other kind.
            constexpr int kOdd[] = {kTall22, kShifted, kShort14, kPlain, kRaised};
            // In columns divisible by 3 a pick of 0 to 3, four times in five, places an odd
            // picture; the remaining cells draw from -2 to kSlotCount, so empty and invalid values
            // are mixed in.
            const int pick = odd(random);
            document.SetCell(
                row, column,
                static_cast<int16_t>(pick < 4 && column % 3 == 0 ? kOdd[pick] : cell(random)));
        }
    }
    // At zoom 1 the grid is 501 x 16 pixels, smaller than the surface, so both fills are in view
    // even without scrolling.
    for (const int16_t zoom : {int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}}) {
        for (const int16_t scrollX : {int16_t{0}, int16_t{1}, int16_t{471}}) {
            for (const int16_t scrollY : {int16_t{0}, int16_t{60}}) {
                view.zoomSize = zoom;
                view.scrollX = scrollX;
                view.scrollY = scrollY;
                const Canvas expected = ReferenceMap(document.Grid(), view, pictures, kPaper);
                // The second rectangle spans y 5 to 21, so at zoom 1 without vertical scrolling it
                // holds the grid's bottom edge at y 16 as well as part of the fill.
                for (const Rect& visible :
                     {Rect{0, 0, kSurfaceWidth, kSurfaceHeight}, Rect{3, 5, 301, 17}}) {
                    Canvas buffer = PatternedPicture(kSurfaceWidth, kSurfaceHeight, 99);
                    ClearAndDrawMap(document.Grid(), view, pictures, kPaper, visible, buffer,
                                    scaled);
                    EXPECT_EQ(Differences(buffer, expected, visible), "")
                        << "zoom " << zoom << " scroll " << scrollX << "," << scrollY << " visible "
                        << visible.x << "," << visible.y;
                }
            }
        }
    }
}

// ReferenceMap is not used for these views; ClearAndDrawMap only has to agree with clearing
// followed by DrawMap, whatever that draws.
TEST(ClearAndDrawMap, OddViewsAndMissingPicturesTakeThePlainWay) {
    Pictures pictures = test_support::SyntheticPictures();
    Document document;
    ViewState view;
    ScaledPictures scaled;
    document.FillRows(0, 15, 3);
    document.SetCell(4, 2, 59);
    struct Case {
        const char* what;
        int16_t zoom, scrollX;
        bool blackMissing;
    };
    // At zoom 2 and scrollX 600 the right edge of the grid is at 2 * (501 - 600) = -198, left of
    // the view. In the last case the fill would start at x 480, inside the 625 pixels compared, so
    // the handling of the absent picture is really reached.
    for (const Case& c : std::vector<Case>{{"zoom 0", 0, 0, false},
                                           {"negative zoom", -4, 0, false},
                                           {"negative scroll", 16, -3, false},
                                           {"scrolled past the grid", 2, 600, false},
                                           {"no black picture", 16, 471, true}}) {
        // A copy for each case, so that removing the black picture doesn't carry over to others.
        Pictures used = pictures;
        if (c.blackMissing) {
            used.beyondLevel = Canvas();
        }
        view.zoomSize = c.zoom;
        view.scrollX = c.scrollX;
        Canvas expected(kSurfaceWidth, kSurfaceHeight, test_support::kWhite);
        DrawMap(document.Grid(), view, used, expected);
        // Starts in a colour other than the white it is to be cleared to, so a pixel that was
        // never cleared shows as a difference.
        Canvas buffer(kSurfaceWidth, kSurfaceHeight, Rgb(9, 9, 9));
        ClearAndDrawMap(document.Grid(), view, used, test_support::kWhite, {0, 0, 625, 256}, buffer,
                        scaled);
        EXPECT_EQ(Differences(buffer, expected, {0, 0, 625, 256}), "") << c.what;
    }
}

}  // namespace
}  // namespace zmap
