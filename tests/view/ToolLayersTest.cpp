// The layers of the tools: a tool's preview and Find Piece's marks.
#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "view/ComposeFrame.h"
#include "view/DrawPieceMarks.h"
#include "view/DrawToolPreview.h"
#include "view/OverviewRender.h"

namespace zmap {
namespace {

using namespace test_support;

// Draws whole frames with and without a tool layer and compares their pixels, so a layer that
// paints too much, too little or in the wrong place shows up. Both tests go through Frame, which
// composes the fixture's document, view and bars with flat-coloured pictures; a null pointer
// leaves that layer out. A test must set up its cells before calling Frame, since the returned
// canvas is a snapshot and not a live view.
class ToolLayersTest : public ::testing::Test {
  protected:
    Canvas Frame(const ToolPreview* preview, const PieceMarks* marks) {
        Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
        ScaledPictures scaled;
        // Without the cursor, which build mode draws over every layer.
        FrameSources sources{document, view, bars, false, kWhite};
        sources.toolPreview = preview;
        sources.pieceMarks = marks;
        ComposeFrame(sources, pictures, buffer, scaled);
        return buffer;
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    Pictures pictures = SyntheticPictures();
};

TEST_F(ToolLayersTest, APreviewShowsItsCellsWithAnOutlineAndLeavesTheRestAsItWas) {
    document.SetCell(1, 1, 3);
    const Canvas plain = Frame(nullptr, nullptr);
    ToolPreview preview;
    // One row of two cells at row 1, column 1. With 16-pixel cells it covers x 16 to 47 and y 16
    // to 31, over the piece placed above.
    preview.cells = Block{1, 2, {5, kEmptyCell}};
    preview.top = 1;
    preview.left = 1;
    const Canvas shown = Frame(&preview, nullptr);

    // The cells as the map layer would draw a grid holding them.
    Document previewed;
    previewed.ReplaceCells(GridWithPreview(document.Grid(), preview));
    Canvas expected = [&] {
        Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
        ScaledPictures scaled;
        ComposeFrame({previewed, view, bars, false, kWhite}, pictures, buffer, scaled);
        // Drawn after the composed frame, because here the outline has to end up over the cells.
        DrawToolPreview(preview, view, buffer);
        return buffer;
    }();
    EXPECT_TRUE(std::equal(shown.Pixels(), shown.Pixels() + kSurfaceWidth * kSurfaceHeight,
                           expected.Pixels()));
    EXPECT_EQ(shown.At(16, 16), Rgb(0, 0, 255)) << "the outline's corner";
    EXPECT_EQ(shown.At(17, 17), Rgb(255, 255, 255));
    EXPECT_EQ(shown.At(47, 20), Rgb(0, 0, 255)) << "the outline's right edge";
    // Outside the preview's cells nothing differs.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 16 && x < 48 && y >= 16 && y < 32;
            if (!inside) {
                ASSERT_EQ(shown.At(x, y), plain.At(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(ToolLayersTest, MarksFrameEveryShownCellOfThePieceInTheMapAndTheOverview) {
    document.SetCell(0, 0, 4);
    document.SetCell(3, 2, 4);
    document.SetCell(3, 3, 5);
    // A pointer to marks with nothing set must draw the same as a null pointer.
    PieceMarks none;
    const Canvas plain = Frame(nullptr, nullptr);
    const Canvas unmarked = Frame(nullptr, &none);
    EXPECT_TRUE(std::equal(plain.Pixels(), plain.Pixels() + kSurfaceWidth * kSurfaceHeight,
                           unmarked.Pixels()))
        << "no marking, no change";

    PieceMarks marks;
    marks.slot = 4;
    marks.current = GridCell{3, 2};
    const Canvas marked = Frame(nullptr, &marks);
    EXPECT_EQ(marked.At(0, 0), kPieceMarkColour);
    EXPECT_EQ(marked.At(15, 1), kPieceMarkColour);
    EXPECT_EQ(marked.At(8, 8), plain.At(8, 8)) << "the piece shows inside the frame";
    EXPECT_EQ(marked.At(32, 48), kCurrentMarkColour);
    EXPECT_EQ(marked.At(48, 48), plain.At(48, 48)) << "another piece is not marked";

    Canvas overview = RenderOverviewCells(document.Grid(), pictures, Rgb(255, 255, 255));
    // Read before the marks go on, since DrawOverviewMarks paints into the same canvas.
    const Pixel before = overview.At(6, 6);
    DrawOverviewMarks(document.Grid(), marks, overview);
    EXPECT_EQ(overview.At(0, 0), kPieceMarkColour);
    // Overview cells are 2 pixels wide and high, so row 3, column 2 covers x 4 to 5 and y 6 to 7.
    // This is the current cell, yet the overview gives it the ordinary mark colour. Pixel 6,6
    // belongs to the unmarked piece in column 3.
    EXPECT_EQ(overview.At(5, 7), kPieceMarkColour);
    EXPECT_EQ(overview.At(6, 6), before);
}

}  // namespace
}  // namespace zmap
