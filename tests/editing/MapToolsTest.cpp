/*
 * Drives the fill, rectangle and brush tools through the map mouse handlers and checks the cells
 * written, the status line, the preview and the undo steps. A gesture runs as press, moves and
 * release on the shared target, then EndMapGesture, after which its edits can be undone as one
 * step. The tools, selection, pointer and document live in MapMouseParts and carry over from one
 * gesture to the next within a test, so later expectations build on earlier edits. Cells are
 * compared as small pictures in which a dot is an empty cell and a letter is a slot, counted from
 * a for slot 0.
 */
#include "editing/ToolChoice.h"

#include <gtest/gtest.h>

#include "GridPicture.h"
#include "MapMouseParts.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"
#include "editing/ToolEdit.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::BlockFrom;
using test_support::Picture;
using test_support::PictureOf;

// The tools driven through the map mouse, as the map box drives them, at 100 % from the
// level's top-left corner.
class MapToolsTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    // The middle of a cell that is 16 pixels wide at 100 %, with the view unscrolled: column 2
    // gives 40, halfway between 32 and 48. The cell is then clear of any rounding at its borders.
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    // Takes the column before the row, whereas SetCell takes the row first.
    void Click(int button, int column, int row, int modifiers = 0) {
        MouseDown(Target(), button, modifiers, X(column), Y(row));
        MouseUp(Target(), button, modifiers, X(column), Y(row));
        EndMapGesture(document);
    }
    // The top-left 3 rows by 6 columns; edits outside them do not show in the picture.
    Picture Corner() const { return PictureOf(document.Grid(), {0, 0, 3, 6}); }
};

TEST_F(MapToolsTest, FillClicksFillRegionsAndTheReportOutlastsTheHintUntilTheNextEdit) {
    // These five cells of slot 1 touch edge to edge and wall off the two empty cells at the top
    // left, so a fill started there has to stop after 2 cells.
    document.SetCell(1, 0, 1);
    document.SetCell(1, 1, 1);
    document.SetCell(0, 2, 1);
    document.SetCell(1, 2, 1);
    document.SetCell(2, 2, 1);
    zmap::test_support::StartHistoryHere(document);
    ChooseTool(tools, Tool::Fill);
    tools.selectedSlot = 4;
    Click(kLeftButton, 0, 0);
    EXPECT_EQ(Corner(), (Picture{"eeb...", "bbb...", "..b..."}));
    EXPECT_EQ(captions.status, "Filled 2 cells.");
    MouseMove(Target(), 0, 0, X(5), Y(2));
    EXPECT_EQ(captions.status, "Filled 2 cells.") << "the map's hint waits";

    // The right button empties the region and drags write nothing.
    MouseDown(Target(), kRightButton, 0, X(2), Y(0));
    // The pointer passes over the region filled before, which must stay as it is: the release
    // comes back to the five-cell region where the press was made.
    MouseMove(Target(), kRightButton, 0, X(0), Y(0));
    EXPECT_EQ(Corner(), (Picture{"eeb...", "bbb...", "..b..."}));
    MouseUp(Target(), kRightButton, 0, X(2), Y(1));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{"ee....", "......", "......"}));
    EXPECT_EQ(captions.status, "Emptied 5 cells.");
    // Takes back the emptying alone; the earlier fill, a gesture of its own, stays.
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(Corner(), (Picture{"eeb...", "bbb...", "..b..."}));
    // Without this the report would go on holding back the hint, as it did for the move above.
    ClearReportAfter(captions, kCellsChanged | kHistoryChanged);  // as the window does
    MouseMove(Target(), 0, 0, X(5), Y(2));
    EXPECT_EQ(captions.status,
              "Left Click: Fill The Area --- Right Click: Empty The Area --- Ctrl To PAN")
        << "the fill's own hint, not the single piece's";

    // Inside a selection the fill stays inside; whole level in one click otherwise.
    selection.area = CellArea{2, 3, 1, 2};
    // The empty region reaches far beyond the selection, yet just its two cells, columns 3 and 4
    // of row 2, are written.
    Click(kLeftButton, 3, 2);
    EXPECT_EQ(Corner(), (Picture{"eeb...", "bbb...", "..bee."}));
    selection.area.reset();
    document.ClearCells();
    Click(kLeftButton, 10, 10);
    // 501 columns by 16 rows.
    EXPECT_EQ(captions.status, "Filled 8016 cells.");
}

TEST_F(MapToolsTest, RectangleDragsPreviewAndFillOnReleaseAndEscCancels) {
    ChooseTool(tools, Tool::Rectangle);
    tools.selectedSlot = 2;
    MouseDown(Target(), kLeftButton, 0, X(1), Y(0));
    MouseMove(Target(), kLeftButton, 0, X(3), Y(1));
    EXPECT_EQ(captions.status,
              "Drag: Fill A Rectangle --- Right Drag: Empty A Rectangle --- Esc: "
              "Cancel --- Ctrl To PAN");
    const std::optional<ToolPreview> preview =
        ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->top, 0);
    EXPECT_EQ(preview->left, 1);
    EXPECT_EQ(preview->cells.rows, 2);
    EXPECT_EQ(preview->cells.columns, 3);
    // The preview is computed apart from the grid; until the release the document is unchanged.
    EXPECT_EQ(Corner(), (Picture{"......", "......", "......"}));
    MouseUp(Target(), kLeftButton, 0, X(3), Y(1));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{".ccc..", ".ccc..", "......"}));
    EXPECT_EQ(captions.status, "Filled 6 cells.");
    EXPECT_FALSE(ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap)
                     .has_value());

    // Esc during a right-button drag: nothing is written, the release does nothing.
    MouseDown(Target(), kRightButton, 0, X(0), Y(0));
    MouseMove(Target(), kRightButton, 0, X(5), Y(2));
    // True means there was a gesture to cancel. The button is still down, so its release has to
    // find nothing left to finish.
    EXPECT_TRUE(CancelToolGesture(tools, toolSet, Target().ToolContextOf()));
    MouseUp(Target(), kRightButton, 0, X(5), Y(2));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{".ccc..", ".ccc..", "......"}));
    EXPECT_EQ(document.IsDirty(), true);
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo()) << "the drag and its release made one step";

    // A release outside the map area ends the rectangle at its last corner.
    MouseDown(Target(), kRightButton, 0, X(0), Y(0));
    MouseMove(Target(), kRightButton, 0, X(1), Y(1));
    document.SetCell(2, 2, 7);
    MouseUp(Target(), kRightButton, 0, 640, Y(1));
    // The count is of cells that changed: the rectangle covers rows 0 and 1 of columns 0 and 1,
    // which the undo left empty. The piece at row 2, column 2 lies outside it.
    EXPECT_EQ(captions.status, "Emptied 0 cells.");
}

TEST_F(MapToolsTest, TheBrushStampsOnClickAlongAShiftStrokeAndTheRightButtonErasesOneCell) {
    ASSERT_TRUE(UseAsBrush(tools, BlockFrom({"ab", "cd"})).Ok());
    // An empty block is refused and the brush chosen before stays in use, as the next lines show.
    EXPECT_FALSE(UseAsBrush(tools, Block{}).Ok());
    EXPECT_TRUE(tools.StampsBrush());
    EXPECT_EQ(ToolName(tools), "Stamp");

    MouseMove(Target(), 0, 0, X(4), Y(1));
    const std::optional<ToolPreview> preview =
        ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    // The pointer's cell is the top-left corner of the stamp, not its middle.
    EXPECT_EQ((GridCell{preview->top, preview->left}), (GridCell{1, 4}));
    EXPECT_EQ(preview->cells.columns, 2) << "the last column of the level cuts nothing here";

    Click(kLeftButton, 0, 0);
    EXPECT_EQ(Corner(), (Picture{"ab....", "cd....", "......"}));
    EXPECT_EQ(captions.status, "Stamped 4 cells.");
    Click(kRightButton, 1, 1);
    EXPECT_EQ(Corner(), (Picture{"ab....", "c.....", "......"}));

    // A Shift stroke from column 0 to 5 of row 1: blocks side by side, one step.
    zmap::test_support::StartHistoryHere(document);
    // Six moves leave three stamps, at columns 0, 2 and 4, because the next stamp waits until the
    // pointer is a whole block further on. Stamping at each column would overwrite the b cells and
    // leave "aaaaaa" in row 1.
    for (int column = 0; column <= 5; ++column) {
        MouseMove(Target(), 0, kShiftKey, X(column), Y(1));
    }
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{"ab....", "ababab", "cdcdcd"}));
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo());

    // The same stroke dragged with the button held: the release ends the stroke without a stamp
    // over the stroke's own, the status line counts the whole stroke, and it is one step.
    zmap::test_support::StartHistoryHere(document);
    MouseDown(Target(), kLeftButton, kShiftKey, X(0), Y(1));
    for (int column = 1; column <= 5; ++column) {
        MouseMove(Target(), kLeftButton, kShiftKey, X(column), Y(1));
    }
    // A stamp here would put an a at column 5 and turn row 1 into "ababaa".
    MouseUp(Target(), kLeftButton, kShiftKey, X(5), Y(1));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{"ab....", "ababab", "cdcdcd"}));
    // Three stamps of 4 cells, not just the last one.
    EXPECT_EQ(captions.status, "Stamped 12 cells.");
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(Corner(), (Picture{"ab....", "c.....", "......"}));
    // A Shift click stamps once and says so.
    Click(kLeftButton, 3, 1, kShiftKey);
    // Press and release share one cell but make one stamp, hence 4 cells in the report and a
    // single undo step.
    EXPECT_EQ(Corner(), (Picture{"ab....", "c..ab.", "...cd."}));
    EXPECT_EQ(captions.status, "Stamped 4 cells.");
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo());

    // A palette click or Esc goes back to the single piece.
    SelectSlot(tools, 3);
    EXPECT_FALSE(tools.StampsBrush());
    ASSERT_TRUE(UseAsBrush(tools, BlockFrom({"ab"})).Ok());
    // With no drag under way, cancelling drops the brush and returns true; the second call finds
    // nothing to drop and returns false.
    EXPECT_TRUE(CancelToolGesture(tools, toolSet, Target().ToolContextOf()));
    EXPECT_FALSE(tools.StampsBrush());
    EXPECT_FALSE(CancelToolGesture(tools, toolSet, Target().ToolContextOf()));
    ASSERT_TRUE(UseAsBrush(tools, BlockFrom({"ab"})).Ok());
    ChooseTool(tools, Tool::Build);
    EXPECT_FALSE(tools.StampsBrush());
}

TEST(ToolEditTest, TheQuestionsSayWhereTheyAct) {
    EXPECT_EQ(WhereItActs(std::nullopt), "in the whole level");
    // The area holds top, left, rows, columns, while the text gives columns first. The escape is
    // the UTF-8 multiplication sign; the space after it also ends the hex escape, which would
    // otherwise take in the digits of the row count.
    EXPECT_EQ(WhereItActs(CellArea{0, 10, 16, 151}), "in the selection (151 \xc3\x97 16 cells)");
    EXPECT_EQ(WhereItActs(CellArea{3, 3, 1, 1}), "in the selection (1 \xc3\x97 1 cells)");
}

}  // namespace
}  // namespace zmap
