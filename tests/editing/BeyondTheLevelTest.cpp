// Where the map area shows no level (below row 15, right of column 500, as a large box or a
// zoomed-out view shows it), the pointer is over no cell: nothing is written there, no cursor
// is drawn and the coordinates are empty. A stroke that leaves the level ends at its edge. The
// middle button pans.
#include <gtest/gtest.h>

#include <optional>

#include "GridPicture.h"
#include "MapMouseParts.h"
#include "editing/CursorRule.h"
#include "editing/MapMouse.h"
#include "editing/PiecePicking.h"
#include "editing/Selection.h"
#include "editing/ToolChoice.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

using test_support::BlockFrom;
using test_support::Picture;
using test_support::PictureOf;

std::optional<GridCell> LevelCellAt(const ViewState& view, double x, double y) {
    const CursorAt at = CursorRuleAt(view, x, y);
    return at.OnLevel() ? std::optional<GridCell>(at.cell) : std::nullopt;
}

TEST(CursorRuleTest, ThePointerIsOverACellOfTheLevelOrOverNone) {
    struct Case {
        const char* what;
        int width, height;  // the drawing surface
        int16_t zoom, scrollX, scrollY;
        double x, y;
        std::optional<GridCell> cell;
    };
    const std::optional<GridCell> none;
    const Case kCases[] = {
        {"first cell", 645, 276, 16, 0, 0, 8, 8, {{0, 0}}},
        {"the map area's last line: still row 15", 645, 276, 16, 0, 0, 8, 256, {{15, 0}}},
        {"last column", 645, 276, 16, 471, 0, 472, 100, {{6, 500}}},
        {"half way to column 501: rounded to 501", 645, 276, 16, 471, 0, 480, 100, none},
        {"right of column 500", 645, 276, 16, 471, 0, 488, 100, none},
        {"50 %: below row 15", 645, 276, 8, 0, 0, 100, 133, none},
        {"50 %: row 15's lower edge", 645, 276, 8, 0, 0, 100, 132, {{15, 12}}},
        {"200 % at the bottom: row 15", 645, 276, 32, 0, 65, 40, 247, {{15, 1}}},
        {"200 % at the bottom: half way into row 16", 645, 276, 32, 0, 65, 40, 248, none},
        {"large box 100 %: row 15", 1596, 1176, 16, 0, 0, 1575, 250, {{15, 98}}},
        {"large box 100 %: 60 px below the level", 1596, 1176, 16, 0, 0, 700, 316, none},
        {"large box 12.5 %: last column", 1596, 1176, 2, 0, 0, 1008, 20, {{6, 500}}},
        {"large box 12.5 %: right of the level", 1596, 1176, 2, 0, 0, 1010, 20, none},
        {"large box 12.5 %: row 15's lower edge", 1596, 1176, 2, 0, 0, 20, 39, {{15, 6}}},
        {"large box 12.5 %: below the level", 1596, 1176, 2, 0, 0, 20, 40, none},
        {"left of and above the level: the first cells", 1596, 1176, 16, 0, 0, -30, -30, {{0, 0}}},
    };
    for (const Case& c : kCases) {
        ViewState view;
        view.surfaceWidth = c.width;
        view.surfaceHeight = c.height;
        view.zoomSize = c.zoom;
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
        EXPECT_EQ(LevelCellAt(view, c.x, c.y), c.cell) << c.what;
    }
}

// At 100 % in a box as large as a maximised window's.
class BeyondTheLevelTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    static constexpr float kBelow = 316;  // 60 px below the level's last pixel line (256)
    void SetUp() override {
        view.surfaceWidth = 1596;
        view.surfaceHeight = 1176;
        document.FillRows(12, kRows - 1, 1);
        zmap::test_support::StartHistoryHere(document);
    }
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    void Click(int button, float x, float y, int modifiers = 0) {
        MouseDown(Target(), button, modifiers, x, y);
        MouseUp(Target(), button, modifiers, x, y);
        EndMapGesture(document);
    }
    Picture Ground() const { return PictureOf(document.Grid(), {12, 0, 4, 10}); }
};

TEST_F(BeyondTheLevelTest, NoToolWritesBelowTheLevelNorShowsACellThere) {
    struct Case {
        const char* what;
        void (*choose)(ToolState&);
        int button;
    };
    const Case kCases[] = {
        {"a piece", [](ToolState&) {}, kLeftButton},
        {"erasing", [](ToolState&) {}, kRightButton},
        {"edit mode", [](ToolState& t) { ChooseTool(t, Tool::Edit); }, kLeftButton},
        {"edit mode erasing", [](ToolState& t) { ChooseTool(t, Tool::Edit); }, kRightButton},
        {"a fill", [](ToolState& t) { ChooseTool(t, Tool::Fill); }, kLeftButton},
        {"emptying a region", [](ToolState& t) { ChooseTool(t, Tool::Fill); }, kRightButton},
        {"a rectangle", [](ToolState& t) { ChooseTool(t, Tool::Rectangle); }, kLeftButton},
        {"a stamp", [](ToolState& t) { ASSERT_TRUE(UseAsBrush(t, BlockFrom({"cc"})).Ok()); },
         kLeftButton},
    };
    const Map ground = document.Grid();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        tools = ToolState{};
        tools.selectedSlot = 3;
        c.choose(tools);
        captions = {};
        Click(c.button, X(4), kBelow);
        Click(c.button, X(4), kBelow, kShiftKey);
        EXPECT_EQ(document.Grid(), ground);
        EXPECT_FALSE(document.IsDirty());
        EXPECT_FALSE(view.cursorOnLevel) << "no cursor is drawn";
        EXPECT_EQ(captions.xyPos, "");
        EXPECT_FALSE(selection.area.has_value());
    }

    // The eyedropper picks nothing there, and a paste at the pointer lands nowhere.
    tools = ToolState{};
    MouseMove(Target(), 0, 0, X(4), kBelow);
    PickPieceUnderCursor(tools, document, view);
    EXPECT_EQ(tools.selectedSlot, 0);
    const GridCell at = PasteTarget(pointer.overMap, selection, view);
    EXPECT_FALSE(PasteBlock(document, selection, BlockFrom({"dd"}), at.row, at.column));
    EXPECT_EQ(document.Grid(), ground);

    // Back over the level the cursor and the coordinates are there again.
    MouseMove(Target(), 0, 0, X(4), Y(15));
    EXPECT_TRUE(view.cursorOnLevel);
    EXPECT_EQ(captions.xyPos, "4, 15");
    PickPieceUnderCursor(tools, document, view);
    EXPECT_EQ(tools.selectedSlot, 1);
}

TEST_F(BeyondTheLevelTest, AStrokeThatLeavesTheLevelEndsAtItsEdge) {
    // Shift painting from row 13 down and across below the level, then back up.
    tools.selectedSlot = 2;
    MouseMove(Target(), 0, kShiftKey, X(0), Y(13));
    MouseMove(Target(), 0, kShiftKey, X(4), Y(17));
    MouseMove(Target(), 0, kShiftKey, X(8), Y(17));
    MouseMove(Target(), 0, kShiftKey, X(9), Y(15));
    EndMapGesture(document);
    EXPECT_EQ(Ground(), (Picture{"bbbbbbbbbb", "cbbbbbbbbb", "bcbbbbbbbb", "bbcbbbbbbc"}));
    EXPECT_TRUE(document.Undo());

    // The right button's stroke, the same way.
    MouseDown(Target(), kRightButton, 0, X(0), Y(13));
    MouseMove(Target(), kRightButton, 0, X(4), Y(17));
    MouseMove(Target(), kRightButton, 0, X(8), Y(17));
    MouseUp(Target(), kRightButton, 0, X(8), kBelow);
    EndMapGesture(document);
    EXPECT_EQ(Ground(), (Picture{"bbbbbbbbbb", ".bbbbbbbbb", "b.bbbbbbbb", "bb.bbbbbbb"}));
}

TEST_F(BeyondTheLevelTest, TheMiddleButtonPansAsCtrlDoesAndWritesNothing) {
    view.surfaceWidth = kSurfaceWidth;  // the default box, where the level scrolls both ways
    view.surfaceHeight = kSurfaceHeight;
    view.zoomSize = 32;
    tools.selectedSlot = 3;
    const Map ground = document.Grid();

    // A Ctrl pan from (250, 60) to (300, 100).
    MouseMove(Target(), 0, kCtrlKey, 250, 60);
    MouseMove(Target(), 0, kCtrlKey, 300, 100);
    const ViewState panned = view;
    ASSERT_NE(panned.scrollX, 0);
    ASSERT_NE(panned.scrollY, 0);
    CtrlUp(bars);
    view.scrollX = 0;
    view.scrollY = 0;

    MouseDown(Target(), kMiddleButton, 0, 250, 60);
    MouseMove(Target(), kMiddleButton, 0, 300, 100);
    EXPECT_EQ(view.scrollX, panned.scrollX);
    EXPECT_EQ(view.scrollY, panned.scrollY);
    CtrlUp(bars);  // Ctrl going up elsewhere does not end the button's pan
    MouseMove(Target(), kMiddleButton, 0, 250, 60);
    EXPECT_EQ(view.scrollX, 0);
    MouseUp(Target(), kMiddleButton, 0, 250, 60);
    EndMapGesture(document);
    EXPECT_FALSE(bars.Dragging());
    EXPECT_FALSE(bars.panning);

    Click(kMiddleButton, X(2), Y(2));
    Click(kMiddleButton, X(2), Y(2), kShiftKey);
    EXPECT_EQ(document.Grid(), ground);
    EXPECT_FALSE(document.IsDirty());
    // After it the left button places again.
    Click(kLeftButton, 72, 72);  // (72 - 8) / 32: the second cell from the top-left one
    EXPECT_EQ(document.Grid().Get(2, 2), 3);
}

}  // namespace
}  // namespace zmap
