// A frame brought up to date by composing only the parts a change touches must be exactly the
// frame composed afresh. A walk of changes (cells next to the pieces drawn larger than their
// cell, undo of a whole-grid step, the cursor, a selection and its move drag, a tool's
// preview, Find Piece's current mark, the screen extent, the scroll bars' pressed parts) runs
// in several views, the grid on and off, in a box of the default size and a maximised one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SyntheticPictures.h"
#include "view/ComposeFrame.h"
#include "view/FrameDamage.h"
#include "view/Region.h"

namespace zmap {
namespace {

using namespace test_support;

// Everything a frame is composed from.
struct Scene {
    Document document;
    ViewState view;
    ScrollBarState bars;
    bool buildMode = true;
    Selection selection;
    bool showGrid = false;
    std::optional<int> screenColumn;
    std::optional<ToolPreview> preview;
    PieceMarks marks;

    // The result points into this Scene, so it is built anew for each call: a pointer to the
    // preview does not outlive a reset of it.
    FrameSources Sources() const {
        return {document,
                view,
                bars,
                buildMode,
                Rgb(200, 220, 240),
                &selection,
                showGrid,
                screenColumn,
                preview ? &*preview : nullptr,
                &marks};
    }
};

// Steps build on each other: each one changes the scene as the steps before it left it, so their
// order in the walk matters. The text names the step in failure messages.
struct Step {
    const char* what;
    std::function<void(Scene&)> change;
    bool whole = false;  // a change that composes the whole frame
};

// Empty cells sit between pieces that reach outside their own cell, so the pixels a preview
// touches are not simply its 2 by 3 cells.
ToolPreview PreviewAt(int top, int left) {
    ToolPreview preview;
    preview.cells = Block{2, 3, {74, kEmptyCell, 59, 92, 3, kEmptyCell}};
    preview.top = top;
    preview.left = left;
    return preview;
}

// Cells of the pieces drawn larger than their cell next to the cells the walk writes: 59
// (shifted half a cell right, taller), 74 (taller) and 92 (raised), in the first columns of
// each view.
void Furnish(Document& document, int firstColumn) {
    for (int column = firstColumn; column < firstColumn + 30; column += 3) {
        document.SetCell(10, column, 59);
        document.SetCell(13, column + 1, 74);
        document.SetCell(15, column + 2, 92);
        document.SetCell(3, column, 74);
        document.SetCell(4, column + 1, 92);
        document.SetCell(2, column + 2, 59);
    }
    // Closes the furnishing as an undo step of its own; otherwise the walk's first undo would take
    // these pieces away together with the walk's own edits.
    document.EndStep();
}

// Cells are given relative to c so that they meet the pieces Furnish placed: the write at row 12,
// column c + 1 lies just above the 74 at row 13, and the one at row 14, column c + 2 just above
// the raised 92 at row 15. The first undo takes back all six cell edits at once, since a single
// EndStep follows them.
std::vector<Step> Walk(int c) {  // c: the first column the view shows
    return {
        {"the cursor moves", [](Scene& s) { s.view.cursorX = 4, s.view.cursorY = 11; }},
        {"a cell under a taller piece", [c](Scene& s) { s.document.SetCell(12, c + 1, 7); }},
        {"a cell left of a shifted piece", [c](Scene& s) { s.document.SetCell(10, c + 2, 3); }},
        {"a shifted piece", [c](Scene& s) { s.document.SetCell(10, c + 5, 59); }},
        {"a taller piece erased", [c](Scene& s) { s.document.SetCell(13, c + 4, kEmptyCell); }},
        {"a raised piece", [c](Scene& s) { s.document.SetCell(14, c + 6, 92); }},
        {"a cell under the raised one", [c](Scene& s) { s.document.SetCell(14, c + 2, 9); }},
        {"the step ends", [](Scene& s) { s.document.EndStep(); }},
        {"undo", [](Scene& s) { s.document.Undo(); }},
        {"redo", [](Scene& s) { s.document.Redo(); }},
        {"a row filled", [](Scene& s) { s.document.FillRows(6, 6, 5); }},
        {"the fill undone", [](Scene& s) { s.document.Undo(); }},
        {"the cursor over a tall piece", [](Scene& s) { s.view.cursorX = 5, s.view.cursorY = 12; }},
        {"the cursor off the level", [](Scene& s) { s.view.cursorOnLevel = false; }},
        {"back on it",
         [](Scene& s) {
             // Returns in another column than it left from, so the place where the cursor was last
             // drawn is not the place where it reappears.
             s.view.cursorOnLevel = true;
             s.view.cursorX = 6;
         }},
        {"build mode off", [](Scene& s) { s.buildMode = false; }},
        {"a selection",
         [c](Scene& s) {
             s.selection.area = CellArea{9, c + 1, 4, 3};
         }},
        {"the selection grows",
         [c](Scene& s) {
             // Rows 8 to 13. The later move of 5 down takes them to 13 to 18, three rows past the
             // level's last row, 15.
             s.selection.area = CellArea{8, c + 1, 6, 5};
         }},
        {"a move drag",
         [](Scene& s) {
             s.selection.gesture = SelectionGesture::Moving;
             s.selection.moveDown = 1;
             s.selection.moveAcross = 2;
         }},
        {"the drag goes on",
         [](Scene& s) { s.selection.moveDown = -3, s.selection.moveAcross = 4; }},
        {"past the bottom edge", [](Scene& s) { s.selection.moveDown = 5; }},
        {"the drag ends",
         [](Scene& s) {
             // The drag is dropped, not carried out: no cell is written and the area keeps its
             // place, so what was drawn at the moved position has to disappear.
             s.selection.gesture = SelectionGesture::None;
             s.selection.moveDown = s.selection.moveAcross = 0;
         }},
        {"deselected", [](Scene& s) { s.selection.area.reset(); }},
        {"build mode on", [](Scene& s) { s.buildMode = true; }},
        {"a tool preview", [c](Scene& s) { s.preview = PreviewAt(11, c + 3); }},
        {"the preview moves", [c](Scene& s) { s.preview = PreviewAt(12, c + 4); }},
        {"the preview goes", [](Scene& s) { s.preview.reset(); }},
        {"a marking", [](Scene& s) { s.marks.slot = 74; }, true},
        {"its current mark",
         [c](Scene& s) {
             // Furnish put a 74 here and at row 3, column c, so both current marks stand on cells
             // of the marked slot. The second is then erased while it is still the current one.
             s.marks.current = GridCell{13, c + 1};
         }},
        {"the next mark",
         [c](Scene& s) {
             s.marks.current = GridCell{3, c};
         }},
        {"a marked cell erased", [c](Scene& s) { s.document.SetCell(3, c, kEmptyCell); }},
        {"the screen extent", [c](Scene& s) { s.screenColumn = c + 2; }},
        {"the extent moves", [c](Scene& s) { s.screenColumn = c + 3; }},
        {"the extent goes", [](Scene& s) { s.screenColumn.reset(); }},
        {"an arrow pressed", [](Scene& s) { s.bars.leftArrowDown = true; }},
        {"a tab hot", [](Scene& s) { s.bars.leftArrowDown = false, s.bars.verticalTabHot = true; }},
        {"a cell far along", [](Scene& s) { s.document.SetCell(5, 499, 3); }},
        {"the view scrolls", [](Scene& s) { ++s.view.scrollX; }, true},
    };
}

// scrollX is a column and also serves as the first column for Furnish and Walk. scrollY is not a
// row number; RowOffset turns it into one.
struct View {
    const char* what;
    int width, height;
    int16_t zoom, scrollX, scrollY;
    bool grid;
};

TEST(RegionComposeTest, EveryChangeComposedInItsPartsGivesTheFrameComposedAfresh) {
    const Pictures pictures = SyntheticPictures();
    const View views[] = {
        {"default box", kSurfaceWidth, kSurfaceHeight, 16, 0, 0, false},
        {"default box, grid", kSurfaceWidth, kSurfaceHeight, 16, 0, 0, true},
        {"odd zoom, scrolled", kSurfaceWidth, kSurfaceHeight, 3, 7, 70, true},
        {"large zoom, scrolled down", kSurfaceWidth, kSurfaceHeight, 48, 20, 130, false},
        {"maximised", 1596, 1060, 16, 30, 0, true},
        {"maximised, small zoom", 1596, 1060, 2, 0, 0, false},
    };
    for (const View& v : views) {
        // Each view gets a new scene, so neither undo history nor cursor, selection or marks carry
        // over from the walk before.
        Scene scene;
        scene.view.zoomSize = v.zoom;
        scene.view.scrollX = v.scrollX;
        scene.view.scrollY = v.scrollY;
        scene.view.surfaceWidth = v.width;
        scene.view.surfaceHeight = v.height;
        scene.showGrid = v.grid;
        Furnish(scene.document, v.scrollX);

        // Filled with another colour than the fresh canvas below, so a pixel that no composing
        // ever writes shows up as a difference.
        Canvas shown(v.width, v.height, Rgb(1, 2, 3));
        // Kept through the whole walk, while the fresh frame gets an empty one at each step; a
        // scaled picture gone stale here would make the two frames differ.
        ScaledPictures scaled;
        ComposeFrame(scene.Sources(), pictures, shown, scaled);
        FrameLayers layers = LayersOf(scene.Sources(), shown);
        for (const Step& step : Walk(v.scrollX)) {
            const std::string what = std::string(v.what) + ": " + step.what;
            std::optional<CellArea> changed;
            // Joins the areas of all notices a step sends, as it may send several. With no cell
            // notice, changed stays empty.
            const int listener = scene.document.Subscribe([&](unsigned changes) {
                if ((changes & kCellsChanged) != 0) {
                    changed = CellsOfBoth(changed, scene.document.ChangedCells());
                }
            });
            step.change(scene);
            // The listener holds a reference to changed, which ends with this pass of the loop, so
            // it must be gone before then.
            scene.document.Unsubscribe(listener);

            const FrameLayers next = LayersOf(scene.Sources(), shown);
            // Compares the layers of the frame on the canvas with those wanted now. No value means
            // that the whole frame has to be composed; an empty list means that nothing has to be.
            const std::optional<std::vector<Rect>> damage =
                FrameDamage(layers, next, changed, pictures);
            ASSERT_EQ(!damage, step.whole) << what;
            if (damage) {
                long long pixels = 0;
                for (const Rect& part : *damage) {
                    // Each part must already lie within the canvas, with nothing sticking out over
                    // its edges.
                    EXPECT_EQ(Intersection(part, shown.Bounds()), part) << what;
                    pixels += 1LL * part.width * part.height;
                    // Composes over the old pixels, so whatever the parts miss keeps its former
                    // look and fails the comparison below.
                    ComposeFrame(scene.Sources(), pictures, shown, scaled, part);
                }
                // Without this limit, naming nearly the whole frame as damage would pass every
                // comparison. In the default box of 645 x 276 it is 89010 pixels; overlapping
                // parts count twice.
                EXPECT_LT(pixels, 1LL * v.width * v.height / 2) << what << ": a small part";
            } else {
                ComposeFrame(scene.Sources(), pictures, shown, scaled);
            }
            Canvas fresh(v.width, v.height, Rgb(4, 5, 6));
            ScaledPictures freshScaled;
            ComposeFrame(scene.Sources(), pictures, fresh, freshScaled);
            ASSERT_TRUE(
                std::equal(shown.Pixels(), shown.Pixels() + v.width * v.height, fresh.Pixels()))
                << what;
            // Moves on only after the canvas has been brought up to date: layers must describe
            // what it shows, or the next damage would be measured from the wrong frame.
            layers = next;
        }
    }
}

// The document tells which cells each change of the grid is about: the one cell written, and
// around every cell a whole-grid change (a fill, an undo, a redo) changed.
TEST(RegionComposeTest, TheDocumentsCellNoticeCarriesTheChangedCells) {
    Document document;
    std::vector<CellArea> told;
    document.Subscribe([&](unsigned changes) {
        if ((changes & kCellsChanged) != 0) {
            told.push_back(document.ChangedCells());
        }
    });
    document.SetCell(4, 200, 3);
    document.SetCell(9, 17, 5);
    document.EndStep();
    // Only two cells differ from the current grid, at (2, 30) and (12, 300). The box around them
    // has 12 - 2 + 1 = 11 rows and 300 - 30 + 1 = 271 columns.
    Map filled = document.Grid();
    filled.Set(2, 30, 1);
    filled.Set(12, 300, 1);
    document.ReplaceCells(filled);
    document.EndStep();
    // The first undo takes back the replacement, the second both single cells as one step: rows 4
    // to 9 and columns 17 to 200, hence {4, 17, 6, 184}. The redo tells the same area again.
    document.Undo();
    document.Undo();
    document.Redo();
    document.Arrive({});
    // Areas read top row, left column, rows, columns. Seven notices are expected, so EndStep must
    // send none for cells, and Arrive reports the whole level.
    const std::vector<CellArea> expected = {
        {4, 200, 1, 1},  {9, 17, 1, 1},   {2, 30, 11, 271},        {2, 30, 11, 271},
        {4, 17, 6, 184}, {4, 17, 6, 184}, {0, 0, kRows, kColumns},
    };
    EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace zmap
