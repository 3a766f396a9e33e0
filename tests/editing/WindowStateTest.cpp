/*
 * Checks that writes made to the window's state inside a Change scope reach the listeners as one
 * notice when the outermost scope ends. The notice is a bit mask of the parts that differ from
 * what they were at the start, so a value put back in time is not reported. Code writes the fields
 * directly and relies on the scope to compare, to bring the scroll into range and to call the
 * listeners in turn.
 */
#include "editing/WindowState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zmap {
namespace {

class WindowStateTest : public ::testing::Test {
  protected:
    // Subscribes before each test body, so every notice of the fixture's state lands in heard, one
    // entry a call.
    void SetUp() override {
        id = state.Subscribe([this](unsigned changes) { heard.push_back(changes); });
    }

    WindowState state;
    std::vector<unsigned> heard;
    int id = 0;
};

TEST_F(WindowStateTest, AChangeAnnouncesEachPartItChangedOnce) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, which lets them convert to plain function
        // pointers.
        void (*apply)(WindowState&);
        unsigned changes;
    };
    const Case kCases[] = {
        {"the cursor", [](WindowState& s) { s.view.cursorX = 4; }, kViewChanged},
        {"an arrow", [](WindowState& s) { s.scrollBar.leftArrowDown = true; }, kScrollBarChanged},
        {"the tool", [](WindowState& s) { s.tools.currentTool = Tool::Edit; }, kToolsChanged},
        {"the selection",
         [](WindowState& s) {
             s.selection.area = CellArea{0, 0, 1, 1};
         },
         kSelectionChanged},
        {"a caption", [](WindowState& s) { s.captions.xyPos = "1, 1"; }, kCaptionsChanged},
        {"the grid", [](WindowState& s) { s.showGrid = true; }, kGridChanged},
        {"the screen preview", [](WindowState& s) { s.screenColumn = 40; }, kLayersChanged},
        {"a tool's preview",
         [](WindowState& s) {
             Document document;
             s.toolSet.Of(Tool::Rectangle)
                 .Press(ToolContextOf(s, document), {kLeftButton, 0, GridCell{1, 2}, {}});
         },
         kLayersChanged},
        {"Find Piece's marks", [](WindowState& s) { s.pieceMarks.slot = 3; }, kLayersChanged},
        {"the cell under the pointer",
         [](WindowState& s) {
             s.pointer.overMap = GridCell{2, 3};
         },
         kPointerChanged},
        {"zoom and status",
         [](WindowState& s) {
             s.view.zoomSize = 32;
             s.captions.status = "Zoomed";
         },
         kViewChanged | kCaptionsChanged},
    };
    // The state is not reset between cases, so each one must alter something that the cases before
    // it left different. The zoom case, for instance, still has the cursor at 4, and only what it
    // changes itself may count.
    for (const Case& c : kCases) {
        heard.clear();
        {
            const WindowState::Change change(state);
            c.apply(state);
            EXPECT_TRUE(heard.empty()) << c.what << ": nothing before the change ends";
        }
        // Comparing the whole vector checks the number of calls as well as the mask: two parts
        // changed together give one entry with both bits, not two entries.
        EXPECT_EQ(heard, std::vector<unsigned>{c.changes}) << c.what;
    }
}

TEST_F(WindowStateTest, NestedChangesAnnounceOnceAndUnchangedStateNotAtAll) {
    {
        const WindowState::Change outer(state);
        {
            const WindowState::Change inner(state);
            state.view.scrollX = 3;
        }
        EXPECT_TRUE(heard.empty()) << "the inner change leaves the announcing to the outer";
        state.view.scrollX = 5;
    }
    EXPECT_EQ(heard, std::vector<unsigned>{kViewChanged});

    heard.clear();
    {
        const WindowState::Change change(state);
        // Goes from 5 to 9 and back to 5. The comparison is with the value at the start of the
        // scope, so the steps between leave no trace.
        state.view.scrollX = 9;
        state.view.scrollX = 5;                    // back as it was
        state.pointer.strokeEnd = GridCell{1, 1};  // nothing shows where a stroke ended
    }
    EXPECT_TRUE(heard.empty());

    state.Unsubscribe(id);
    {
        const WindowState::Change change(state);
        // A real change, which would have been heard as kGridChanged had the listener still been
        // subscribed.
        state.showGrid = true;
    }
    EXPECT_TRUE(heard.empty());
}

// A listener that removes another while it is told: the one removed hears nothing more, even of
// the notice in progress (it may be gone already).
TEST(WindowStateListenersTest, AListenerRemovedWhileAnotherIsToldHearsNoMore) {
    WindowState state;
    std::vector<std::string> heard;
    // Captured by reference because the first listener is made before the second has an id; the id
    // is filled in before any notice is sent.
    int second = 0;
    state.Subscribe([&](unsigned) {
        heard.push_back("first");
        state.Unsubscribe(second);
    });
    second = state.Subscribe([&](unsigned) { heard.push_back("second"); });
    // Shows that removing an entry during the round does not make the round skip the one after it.
    state.Subscribe([&](unsigned) { heard.push_back("third"); });
    {
        const WindowState::Change change(state);
        state.showGrid = true;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

// The window grows or the zoom changes inside a Change: the view it leaves is within the ranges
// of its new box, and the one notice says so.
TEST_F(WindowStateTest, AChangeLeavesTheScrollWithinTheRangesOfTheNewBox) {
    // Set outside a Change, so no notice is sent for these values; the next scope starts from
    // them.
    state.view.scrollX = 471;
    state.view.scrollY = 130;
    {
        const WindowState::Change change(state);
        state.view.surfaceWidth = 1600;  // a maximised window at 100 %
        state.view.surfaceHeight = 1200;
    }
    // The map has 501 columns, and 501 - 403 = 98 of them fit in the new box. The whole height
    // fits too, which leaves 0 as the only vertical position.
    EXPECT_EQ(state.view.scrollX, 403);
    EXPECT_EQ(state.view.scrollY, 0);
    EXPECT_EQ(heard, std::vector<unsigned>{kViewChanged});
    {
        const WindowState::Change change(state);
        state.view.zoomSize = 8;  // 197 whole columns
    }
    // Cells of half the size let 197 columns fit, so the furthest scroll drops to 501 - 197 = 304.
    EXPECT_EQ(state.view.scrollX, 304);
}

}  // namespace
}  // namespace zmap
