/*
 * Drives the map mouse through simulated presses, moves and releases to pin how a dragged
 * rectangle of cells becomes the stamp brush, and how a cancelled drag leaves no brush behind.
 * Expected cells are written as text pictures and compared with the grid, the preview or the
 * brush. The last test skips the mouse and turns an existing selection into the brush with
 * UseSelectionAsBrush, whose answer depends on the current tool.
 */
#include "editing/CaptureTool.h"

#include <gtest/gtest.h>

#include "GridPicture.h"
#include "MapMouseParts.h"
#include "editing/MapMouse.h"
#include "editing/Selection.h"
#include "editing/ToolChoice.h"
#include "editing/WindowTools.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::BlockFrom;
using test_support::GridFrom;
using test_support::Picture;
using test_support::PictureOf;

class CaptureToolTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    // Cell 0 answers at pixel 8 and each further cell lies 16 pixels on, so column 4 is x 72; a
    // column of -3 gives -40, off the map.
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    void Drag(int fromColumn, int fromRow, int toColumn, int toRow) {
        MouseDown(Target(), kLeftButton, 0, X(fromColumn), Y(fromRow));
        MouseMove(Target(), kLeftButton, 0, X(toColumn), Y(toRow));
        MouseUp(Target(), kLeftButton, 0, X(toColumn), Y(toRow));
        EndMapGesture(document);
    }
    Picture Corner() const { return PictureOf(document.Grid(), {0, 0, 3, 8}); }
};

TEST_F(CaptureToolTest, ADragTakesTheCellsAsTheBrushWhichThenStamps) {
    struct Case {
        const char* what;
        int fromColumn, fromRow, toColumn, toRow;
        Block brush;
    };
    const Case kCases[] = {
        {"down and right", 0, 0, 1, 1, BlockFrom({"ab", "c."})},
        {"up and left", 1, 1, 0, 0, BlockFrom({"ab", "c."})},
        {"one cell", 1, 0, 1, 0, BlockFrom({"b"})},
        {"beyond the level's top and left", 1, 1, -3, -3, BlockFrom({"ab", "c."})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test_support::ArriveWithCells(document, GridFrom({"ab", "c."}));
        // Without a fresh tool state the brush of the previous case would still be there and could
        // satisfy the checks below.
        tools = ToolState{};
        ChooseTool(tools, Tool::Capture);
        Drag(c.fromColumn, c.fromRow, c.toColumn, c.toRow);
        EXPECT_EQ(tools.currentTool, Tool::Stamp);
        ASSERT_TRUE(tools.brush.has_value());
        EXPECT_EQ(*tools.brush, c.brush);
        EXPECT_FALSE(document.IsDirty()) << "taking cells writes none";
    }
    // rfind at position 0 tests for a prefix; the two escaped bytes are the multiplication sign in
    // UTF-8. This text and the stamp below rely on the table's last case leaving a 2 by 2 brush.
    EXPECT_EQ(captions.status.rfind("Brush: 2 \xc3\x97 2 cells.", 0), 0u) << captions.status;

    // The brush stamps where it is clicked, empty cells too.
    MouseDown(Target(), kLeftButton, 0, X(4), Y(0));
    MouseUp(Target(), kLeftButton, 0, X(4), Y(0));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{"ab..ab..", "c...c...", "........"}));
}

TEST_F(CaptureToolTest, EscCancelsTheDragAndTheFrameShowsTheCellsAsTheyAre) {
    test_support::ArriveWithCells(document, GridFrom({"ab", "c."}));
    ChooseTool(tools, Tool::Capture);
    MouseDown(Target(), kLeftButton, 0, X(0), Y(0));
    MouseMove(Target(), kLeftButton, 0, X(2), Y(1));
    const std::optional<ToolPreview> preview =
        ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    // The drag spans columns 0 to 2 and rows 0 to 1, so the third column, empty in the level,
    // belongs to the preview too.
    EXPECT_EQ(preview->cells, BlockFrom({"ab.", "c.."}));
    EXPECT_TRUE(CancelToolGesture(tools, toolSet, Target().ToolContextOf()));
    // The button comes up after the cancel, and this late release must neither set a brush nor
    // switch to the stamp.
    MouseUp(Target(), kLeftButton, 0, X(2), Y(1));
    EXPECT_EQ(tools.currentTool, Tool::Capture);
    EXPECT_FALSE(tools.brush.has_value());
    EXPECT_FALSE(ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap)
                     .has_value());
}

TEST(SelectionBrushTest, InEditModeTheSelectionItselfBecomesTheBrush) {
    WindowState state;
    Document document;
    test_support::ArriveWithCells(document, GridFrom({"abc", "de."}));
    EXPECT_FALSE(UseSelectionAsBrush(state, document)) << "no selection";
    ChooseTool(state.tools, Tool::Edit);
    EXPECT_FALSE(UseSelectionAsBrush(state, document)) << "edit mode, no selection";
    // The area reads top, left, rows, columns, so this one covers columns 1 and 2 of both rows.
    SelectArea(state.selection, {0, 1, 2, 2});
    ASSERT_TRUE(UseSelectionAsBrush(state, document));
    EXPECT_EQ(state.tools.currentTool, Tool::Stamp);
    EXPECT_EQ(*state.tools.brush, BlockFrom({"bc", "e."}));
    EXPECT_FALSE(state.selection.area.has_value());
    // In build mode a selection bounds the tools and Ctrl+B takes the clipboard.
    ChooseTool(state.tools, Tool::Build);
    SelectArea(state.selection, {0, 0, 1, 1});
    EXPECT_FALSE(UseSelectionAsBrush(state, document));
}

}  // namespace
}  // namespace zmap
