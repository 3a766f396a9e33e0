#include "editing/BuildTool.h"

#include <gtest/gtest.h>

#include "MapMouseParts.h"
#include "editing/ButtonPiece.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/ToolChoice.h"

namespace zmap {
namespace {

// Build mode after edit mode builds with the piece chosen before it; with none chosen, a click
// says so instead of placing nothing without a word.
class BuildToolTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    void Click(int button, int column, int row) {
        MouseDown(Target(), button, 0, X(column), Y(row));
        MouseUp(Target(), button, 0, X(column), Y(row));
        EndMapGesture(document);
    }
};

TEST_F(BuildToolTest, LeavingEditModeGivesBackThePieceChosenBeforeIt) {
    struct Case {
        const char* what;
        Tool back;
        int16_t slot;
    };
    const Case kCases[] = {
        {"build", Tool::Build, 7},
        {"fill", Tool::Fill, 7},
        {"rectangle", Tool::Rectangle, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        tools = ToolState{};
        SelectSlot(tools, 7);
        ChooseTool(tools, Tool::Edit);
        EXPECT_EQ(tools.selectedSlot, -1);
        ChooseTool(tools, Tool::Edit);
        ChooseTool(tools, c.back);
        EXPECT_EQ(tools.selectedSlot, c.slot);
    }
    // The brush chosen in edit mode, then put away.
    tools = ToolState{};
    SelectSlot(tools, 7);
    ChooseTool(tools, Tool::Edit);
    ASSERT_TRUE(UseAsBrush(tools, Block{1, 1, {3}}).Ok());
    EXPECT_TRUE(PutBrushAway(tools));
    EXPECT_EQ(tools.currentTool, Tool::Build);
    EXPECT_EQ(tools.selectedSlot, 7);
}

TEST_F(BuildToolTest, WithNoPieceChosenAClickSaysSoAndTheRightButtonStillErases) {
    document.SetCell(2, 2, 5);
    tools = ToolState{Tool::Build, -1};
    MouseMove(Target(), 0, 0, X(1), Y(1));
    EXPECT_EQ(captions.status, kMapHint);
    Click(kLeftButton, 1, 1);
    EXPECT_EQ(captions.status, kChooseAPiece);
    EXPECT_EQ(document.Grid().Get(1, 1), kEmptyCell);
    Click(kRightButton, 2, 2);
    EXPECT_EQ(document.Grid().Get(2, 2), kEmptyCell);

    // Over no cell of the level the click says nothing.
    captions = {};
    view.surfaceHeight = 700;
    MouseDown(Target(), kLeftButton, 0, X(1), 400);
    MouseUp(Target(), kLeftButton, 0, X(1), 400);
    EXPECT_NE(captions.status, kChooseAPiece);

    // In edit mode a click selects and says nothing of pieces.
    captions = {};
    view.surfaceHeight = kSurfaceHeight;
    ChooseTool(tools, Tool::Edit);
    Click(kLeftButton, 1, 1);
    EXPECT_TRUE(selection.area.has_value());
    EXPECT_NE(captions.status, kChooseAPiece);
}

}  // namespace
}  // namespace zmap
