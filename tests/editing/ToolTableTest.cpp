/*
 * Checks the tool table for agreement between its rows, then changes tools in the middle of mouse
 * gestures and looks at what reaches the document. The gesture tests send press, move and release
 * through shared parts, so the tool set, the selection and the document carry state from one step
 * to the next. The last test works on a whole WindowState, where making a brush has to clear both
 * a running drag and a selection.
 */
#include "editing/ToolTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GridPicture.h"
#include "MapMouseParts.h"
#include "editing/MapMouse.h"
#include "editing/Selection.h"
#include "editing/ToolChoice.h"
#include "editing/WindowTools.h"

namespace zmap {
namespace {

using test_support::BlockFrom;
using test_support::Picture;
using test_support::PictureOf;

TEST(ToolTableTest, EveryToolHasOneRowWhoseKeysAndItemsNoOtherRowHas) {
    std::set<std::string> names, objectNames;
    std::set<char> keys;
    for (const ToolRow& row : ToolRows()) {
        SCOPED_TRACE(row.name);
        // Comparing addresses shows that RowOf hands out the table's own row. It also catches two
        // rows for one tool, since RowOf could match only one of them.
        EXPECT_EQ(&RowOf(row.tool), &row);
        EXPECT_TRUE(names.insert(row.name).second);
        // A row's keys are a string with one character for each key, and an empty string means no
        // key. The set spans the rows, so a key used twice fails wherever the second use is.
        for (const char* key = row.keys; *key != '\0'; ++key) {
            EXPECT_TRUE(keys.insert(*key).second) << *key;
        }
        // A tool with an item has a key and a text for it; one without shows as another's.
        if (row.objectName != nullptr) {
            EXPECT_TRUE(objectNames.insert(row.objectName).second);
            EXPECT_NE(row.menuText, nullptr);
            EXPECT_NE(*row.keys, '\0');
            EXPECT_EQ(row.shownAs, row.tool);
        } else {
            // The row it is shown as must have an item itself, so one step through shownAs is
            // enough and no chain has to be followed.
            EXPECT_NE(RowOf(row.shownAs).objectName, nullptr);
            EXPECT_EQ(RowOf(row.shownAs).button, row.button);
        }
    }
    EXPECT_EQ(ToolRows().size(), kToolCount);
    EXPECT_EQ(RowOf(Tool::Stamp).shownAs, Tool::Build) << "the brush stamps where Build places";
}

// A change of tool while a drag goes on (a key pressed with the button held) ends the drag
// through the old tool, as the window changes tools.
class ToolChangeTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    // Gives the middle of a 16-pixel cell: column 2 is 8 + 32 = 40, well away from the borders
    // with its neighbours.
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    void Change(Tool tool) { ChangeTool(tools, toolSet, Target().ToolContextOf(), tool); }
    Picture Corner() const { return PictureOf(document.Grid(), {0, 0, 2, 5}); }
};

TEST_F(ToolChangeTest, ARectangleDragEndsWithoutWritingAndAMoveDropsItsCells) {
    ChooseTool(tools, Tool::Rectangle);
    // Slot 2 is drawn as 'c' in the pictures. Neither the rectangle nor the move may write it; it
    // turns up only after the last release.
    tools.selectedSlot = 2;
    MouseDown(Target(), kLeftButton, 0, X(0), Y(0));
    MouseMove(Target(), kLeftButton, 0, X(2), Y(1));
    ASSERT_TRUE(toolSet.Of(Tool::Rectangle).Status().Active());
    Change(Tool::Edit);
    EXPECT_FALSE(toolSet.Of(Tool::Rectangle).Status().Active());
    // The button comes up after the tool has changed, so this release must not finish the
    // rectangle that was dropped.
    MouseUp(Target(), kLeftButton, 0, X(2), Y(1));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{".....", "....."}));

    // A move drag of edit mode drops its cells where the pointer last was, as its release would.
    document.SetCell(0, 0, 1);
    // The press has to land inside a selected area to drag its cells instead of starting a new
    // selection.
    SelectArea(selection, {0, 0, 1, 1});
    MouseDown(Target(), kLeftButton, 0, X(0), Y(0));
    MouseMove(Target(), kLeftButton, 0, X(3), Y(1));
    Change(Tool::Build);
    EXPECT_EQ(selection.gesture, SelectionGesture::None);
    // The piece went from row 0, column 0 to row 1, column 3, and the cell it left is empty.
    EXPECT_EQ(Corner(), (Picture{".....", "...b."}));
    MouseMove(Target(), kLeftButton, 0, X(4), Y(0));
    MouseUp(Target(), kLeftButton, 0, X(4), Y(0));
    EndMapGesture(document);
    EXPECT_EQ(Corner(), (Picture{"....c", "...b."}))
        << "the release places the piece chosen before edit mode";
}

TEST(WindowToolsTest, ABlockBecomesTheBrushInPlaceOfTheDragAndTheSelection) {
    WindowState state;
    Document document;
    state.tools.currentTool = Tool::Rectangle;
    state.toolSet.Of(Tool::Rectangle)
        .Press(ToolContextOf(state, document), {kLeftButton, 0, GridCell{1, 1}, {}});
    SelectArea(state.selection, {0, 0, 3, 3});

    // Lives until the end of the test, and is destroyed before the document and the state that it
    // refers to.
    const WindowState::Change unchanged(state);
    EXPECT_FALSE(MakeBrush(state, document, Block{}).Ok());
    EXPECT_EQ(state.tools.currentTool, Tool::Rectangle) << "an empty block changes nothing";
    EXPECT_TRUE(state.selection.area.has_value());
    EXPECT_TRUE(state.toolSet.Of(Tool::Rectangle).Status().Active());

    // Two rows of three cells; the caption below gives columns first, hence 3 by 2.
    ASSERT_TRUE(MakeBrush(state, document, BlockFrom({"abc", "def"})).Ok());
    EXPECT_EQ(state.tools.currentTool, Tool::Stamp);
    EXPECT_TRUE(state.tools.StampsBrush());
    EXPECT_FALSE(state.toolSet.Of(Tool::Rectangle).Status().Active());
    EXPECT_FALSE(state.selection.area.has_value());
    EXPECT_EQ(state.captions.status,
              "Brush: 3 \xc3\x97 2 cells. Click: Stamp --- Shift: Stamp Along --- Esc: Single "
              "Piece");
    EXPECT_TRUE(CancelToolGesture(state.tools, state.toolSet, ToolContextOf(state, document)));
    EXPECT_EQ(state.tools.currentTool, Tool::Build) << "Esc: back to the single piece";
}

}  // namespace
}  // namespace zmap
