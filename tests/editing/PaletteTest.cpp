/*
 * Pins the rules that tie the palette selection to the tool mode. SelectSlot and ToolClick both
 * change the same ToolState: choosing a usable slot also leaves edit mode, and entering edit mode
 * clears the selection but remembers it for the way back. The zoom tools go through ToolClick too,
 * but change only the ViewState and report a blocked step through the platform, whose fake records
 * the messages so the tests can read them.
 */
#include "editing/Palette.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/FakePlatform.h"

namespace zmap {

namespace {

TEST(PaletteTest, OnlySlotsWithATileCodeAreSelectable) {
    // 0 and 97 are the two ends of the slot range, and -1 and 98 lie just past them. 56, 74 and 79
    // are inside the range but have no tile code, so a range check alone is not enough.
    for (const int slot : {0, 9, 83, 97}) {
        EXPECT_TRUE(IsSelectable(slot)) << slot;
    }
    for (const int slot : {56, 74, 79, -1, 98}) {
        EXPECT_FALSE(IsSelectable(slot)) << slot;
    }
}

TEST(PaletteTest, SelectionMovesAndSkipsSlotsWithoutACode) {
    ToolState tools;  // slot 0 is selected at start-up
    EXPECT_EQ(tools.selectedSlot, 0);
    SelectSlot(tools, 5);
    SelectSlot(tools, 9);
    EXPECT_EQ(tools.selectedSlot, 9);
    SelectSlot(tools, 45);
    EXPECT_EQ(tools.selectedSlot, 45);

    // A slot without a tile code keeps the previous selection.
    for (const int slot : {56, 74, 79, -1, 98}) {
        SelectSlot(tools, slot);
        EXPECT_EQ(tools.selectedSlot, 45) << slot;
    }
}

TEST(PaletteTest, EditModeDropsTheSelectionAndAPaletteClickBuildsWithThePiece) {
    test_support::FakePlatform platform;
    ToolState tools;
    ViewState view;
    // The number is the tool clicked: 1 is edit mode, 0 is build mode, and 2 and 3 zoom in and
    // out. The last argument says whether Shift is held.
    ToolClick(tools, view, platform, 1, false);
    EXPECT_EQ(tools.currentTool, Tool::Edit);
    EXPECT_EQ(tools.selectedSlot, -1);
    EXPECT_FALSE(HasSelection(tools));

    // A slot that cannot be placed leaves edit mode as it is.
    for (const int slot : {56, 74, 79, -1, 98}) {
        SelectSlot(tools, slot);
        EXPECT_EQ(tools.currentTool, Tool::Edit) << slot;
        EXPECT_EQ(tools.selectedSlot, -1) << slot;
    }
    // Any other switches to build mode with it.
    SelectSlot(tools, 83);
    EXPECT_EQ(tools.currentTool, Tool::Build);
    EXPECT_EQ(tools.selectedSlot, 83);
    EXPECT_TRUE(HasSelection(tools));

    // The build tool after edit mode builds with the piece chosen before it, however often
    // edit mode was chosen.
    ToolClick(tools, view, platform, 1, false);
    // By this second click the selection is already -1. Storing it again as the piece to return to
    // would lose slot 83, and the build tool below would come back with nothing selected.
    ToolClick(tools, view, platform, 1, false);
    EXPECT_EQ(tools.selectedSlot, -1);
    ToolClick(tools, view, platform, 0, false);
    EXPECT_EQ(tools.currentTool, Tool::Build);
    EXPECT_EQ(tools.selectedSlot, 83);
    EXPECT_TRUE(HasSelection(tools));
    SelectSlot(tools, 9);
    EXPECT_EQ(tools.selectedSlot, 9);
    EXPECT_TRUE(platform.messages.empty());
}

struct ZoomToolCase {
    int start, tool;
    bool shift;
    int expected;
    const char* message;  // nullptr: none
    const char* title;
};

TEST(PaletteTest, ZoomToolsStepByOneOrFourAndStopAtTheLimitsWithAMessage) {
    // The message depends on whether the requested size lies past a limit, not on whether the
    // limit is reached. 60 + 4 is exactly 64 and stays silent; 62 + 4 is 66, so the size still
    // moves to 64 but the message appears. Likewise 3 - 1 is a silent 2, while 5 - 4 is 1 and
    // stops at 2 with a message.
    const ZoomToolCase cases[] = {
        {16, 2, false, 17, nullptr, nullptr},
        {16, 2, true, 20, nullptr, nullptr},
        {16, 3, true, 12, nullptr, nullptr},
        {3, 3, false, 2, nullptr, nullptr},
        {60, 2, true, 64, nullptr, nullptr},
        {5, 3, true, 2, "Can't Zoom Out Any Further!", "Zoom Out Max"},
        {2, 3, false, 2, "Can't Zoom Out Any Further!", "Zoom Out Max"},
        {64, 2, false, 64, "Can't Zoom In Any Closer!", "Zoom In Max"},
        {62, 2, true, 64, "Can't Zoom In Any Closer!", "Zoom In Max"},
        {16, 4, true, 16, nullptr, nullptr},  // no such tool
        {16, -1, true, 16, nullptr, nullptr},
    };
    for (const ZoomToolCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tool " << c.tool << " from " << c.start << (c.shift ? " with Shift" : ""));
        test_support::FakePlatform platform;
        ToolState tools;
        ViewState view;
        view.zoomSize = static_cast<int16_t>(c.start);
        ToolClick(tools, view, platform, c.tool, c.shift);
        EXPECT_EQ(view.zoomSize, c.expected);
        // Zooming is a one-off action: the mode and the slot stay as they were at start-up, so the
        // user can go on building after it.
        EXPECT_EQ(tools.currentTool, Tool::Build);
        EXPECT_EQ(tools.selectedSlot, 0);
        if (c.message == nullptr) {
            EXPECT_TRUE(platform.messages.empty());
        } else {
            // This has to be an ASSERT, since the lines below index the first message.
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
            EXPECT_EQ(platform.messages[0].title, c.title);
            EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
        }
    }
}

TEST(PaletteTest, HoverHintsForSlotsAndFrames) {
    EXPECT_EQ(HoverHint(HoverTarget::Tile, 0), "Click To Select This Tile");
    EXPECT_EQ(HoverHint(HoverTarget::Tile, 97), "Click To Select This Tile");
    for (const int slot : {56, 74, 79}) {
        EXPECT_EQ(HoverHint(HoverTarget::Tile, slot),
                  "This Tile Has No In-Game Code And Cannot Be Used")
            << slot;
    }
    EXPECT_EQ(HoverHint(HoverTarget::FrameBackground), "");
    // The label shows its text as is, so the hint carries the single ampersand the user sees.
    EXPECT_EQ(HoverHint(HoverTarget::EditTool), "Edit Mode: Select, Move, & Mass Modify Tiles");
}

}  // namespace
}  // namespace zmap
