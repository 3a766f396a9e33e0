/*
 * Tests the run tool at two levels. The RunsTest cases call RunCells directly, which works out the
 * cells and pieces of a run from a rule, an anchor, a pointer cell, the grid and the bounds, and
 * then lay or preview the result. The RunToolTest cases send mouse events through the map's
 * handlers and check the preview, the written grid, the status text and the undo steps. Both draw
 * the grid with letters taken from the run's own rule, so the expected pictures do not depend on
 * slot numbers.
 */
#include "editing/RunTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapMouseParts.h"
#include "editing/MapMouse.h"
#include "editing/Runs.h"
#include "editing/ToolChoice.h"
#include "editing/ToolEdit.h"
#include "model/TileCatalogue.h"
#include "support/Arrivals.h"

namespace zmap {
namespace {

// Returns a reference into the run table itself and not a copy, which RunIndex needs for its
// pointer subtraction.
const RunRule& RunNamed(const std::string& name) {
    const std::span<const RunRule> runs = Runs();
    return *std::find_if(runs.begin(), runs.end(),
                         [&](const RunRule& r) { return r.name == name; });
}

// The position in the table, which is the form in which the tools store the chosen run.
int16_t RunIndex(const std::string& name) {
    return static_cast<int16_t>(&RunNamed(name) - Runs().data());
}

// The run's pieces, one letter each in the order of the rule (first, middle, last, stem top,
// stem, each across the run): 'A' for the first code, and so on.
char LetterOf(const RunRule& rule, int16_t slot) {
    std::vector<int16_t> codes;
    for (const auto& part : {rule.first, rule.middle, rule.last}) {
        for (const int16_t code : part) {
            codes.push_back(code);
        }
    }
    codes.push_back(rule.stemTop);
    codes.push_back(rule.stem);
    std::vector<int16_t> unique;
    for (const int16_t code : codes) {
        // Negative entries stand for no piece and get no letter. A code used in several parts
        // keeps its first letter, which is why a ledge column is drawn with 'A' from end to end.
        if (code >= 0 && std::find(unique.begin(), unique.end(), code) == unique.end()) {
            unique.push_back(code);
        }
    }
    for (std::size_t i = 0; i < unique.size(); ++i) {
        // The rule holds tile codes while the grid holds slots, so each code is converted before
        // the comparison.
        if (SlotOfCode(unique[i]) == slot) {
            return static_cast<char>('A' + i);
        }
    }
    return slot == kEmptyCell ? '.' : '#';
}

// The cells of area in grid, a letter of the run for its pieces, '#' for any other.
std::vector<std::string> Drawn(const RunRule& rule, const Map& grid, const CellArea& area) {
    std::vector<std::string> rows;
    for (int row = area.top; row <= area.Bottom(); ++row) {
        std::string line;
        for (int column = area.left; column <= area.Right(); ++column) {
            // An area may reach past the level; such cells are drawn as a space, so they cannot be
            // mistaken for empty ones.
            line += Map::Contains(row, column) ? LetterOf(rule, grid.Get(row, column)) : ' ';
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(RunsTest, EveryRunLaysItsPiecesWithTheEndsRightAtEveryLength) {
    struct Case {
        const char* run;
        GridCell anchor, pointer;
        CellArea shown;
        std::vector<std::string> picture;
        int groundRow = kRows;  // the first filled row below, for the stems
    };
    // The anchor is the pressed cell and fixes the line of the run; the pointer sets only its
    // length, so a cloud dragged from 5,10 to 7,14 stays in row 5. Dragging backwards still puts
    // the first piece at the left or top: from column 10 to 7 gives A at 7 and C at 10. A click
    // gives the shortest form, two cells for a cloud, and whatever falls past the level's edge is
    // cut off, as with the lone A at column 500. A treetop's trunk goes down to the first filled
    // row or the bottom.
    const Case kCases[] = {
        {"Cloud", {5, 10}, {5, 10}, {5, 9, 1, 5}, {".AC.."}},
        {"Cloud", {5, 10}, {7, 14}, {5, 9, 1, 7}, {".ABBBC."}},
        {"Cloud", {5, 10}, {5, 7}, {5, 6, 1, 6}, {".ABBC."}},
        {"Cloud", {5, 10}, {5, 11}, {5, 9, 1, 4}, {".AC."}},
        {"Cloud", {5, 500}, {5, 500}, {5, 499, 1, 2}, {".A"}},
        {"Cloud", {5, 0}, {5, 0}, {5, 0, 1, 3}, {"AC."}},
        {"Bush", {14, 3}, {14, 6}, {14, 2, 1, 6}, {".ABBC."}},
        {"Ledge", {9, 20}, {9, 22}, {9, 20, 1, 3}, {"ABC"}},
        {"Ledge column", {9, 20}, {9, 20}, {8, 20, 3, 1}, {".", "A", "."}},
        {"Ledge column", {9, 20}, {12, 25}, {9, 20, 5, 1}, {"A", "A", "A", "A", "."}},
        {"Pipe", {3, 20}, {3, 20}, {3, 20, 3, 2}, {"AB", "CD", ".."}},
        {"Pipe", {3, 20}, {7, 26}, {3, 20, 5, 2}, {"AB", "CD", "CD", "CD", "CD"}},
        {"Pipe", {6, 20}, {3, 20}, {3, 20, 4, 2}, {"AB", "CD", "CD", "CD"}},
        {"Pipe", {15, 20}, {15, 20}, {15, 20, 1, 2}, {"AB"}},
        {"Pipe", {14, 500}, {20, 500}, {14, 500, 2, 1}, {"A", "C"}},
        {"Side pipe", {8, 30}, {8, 33}, {8, 30, 2, 4}, {"ACCE", "BDDF"}},
        {"Side pipe", {15, 30}, {15, 31}, {15, 30, 1, 2}, {"AE"}},
        {"Treetop", {10, 5}, {10, 5}, {10, 5, 5, 3}, {"ABC", ".D.", ".E.", ".E.", "###"}, 14},
        {"Treetop", {10, 5}, {10, 9}, {10, 5, 3, 5}, {"ABBBC", "..D..", "..E.."}},
        {"Treetop", {10, 5}, {10, 5}, {10, 5, 2, 3}, {"ABC", "###"}, 11},
        {"Treetop", {15, 5}, {15, 5}, {15, 5, 1, 3}, {"ABC"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.run) + " from " + std::to_string(c.anchor.row) + "," +
                     std::to_string(c.anchor.column));
        const RunRule& rule = RunNamed(c.run);
        Document document;
        // The ground has to be in place before RunCells reads the grid, since it ends the trunk.
        // Restarting the history keeps it out of the undo check below.
        if (c.groundRow < kRows) {
            document.FillRows(c.groundRow, kRows - 1, 0);
            zmap::test_support::StartHistoryHere(document);
        }
        const std::vector<RunCell> cells =
            RunCells(rule, c.anchor, c.pointer, document.Grid(), ToolBounds(std::nullopt));
        const int changed = LayRun(document, cells);
        // The count equals the number of cells because RunCells leaves out those outside the
        // level, and the ones it returns were empty before.
        EXPECT_EQ(changed, static_cast<int>(cells.size()));
        EXPECT_EQ(Drawn(rule, document.Grid(), c.shown), c.picture);
        EXPECT_TRUE(document.Undo()) << "one step";
        EXPECT_FALSE(document.CanUndo());
    }
}

TEST(RunsTest, ARunInsideASelectionStaysInsideItAndItsPreviewKeepsTheCellsBeside) {
    const RunRule& cloud = RunNamed("Cloud");
    Map grid;
    // The whole cloud would span columns 2 to 8, and the area covers columns 3 to 5. The run is
    // cut and not shortened to fit, so its first visible cell is a middle piece instead of a left
    // end.
    const std::vector<RunCell> inside =
        RunCells(cloud, {5, 2}, {5, 8}, grid, CellArea{0, 3, 16, 3});
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside.front().cell, (GridCell{5, 3}));
    EXPECT_EQ(inside.front().slot, SlotOfCode(cloud.middle[0]));

    const RunRule& tree = RunNamed("Treetop");
    // A foreign piece beside the trunk: the crown covers columns 5 to 7 and the trunk stands in
    // column 6. The preview is a full rectangle, so it has to carry this cell along; otherwise the
    // piece would seem to vanish while the preview is shown. Row 12, column 5 is row 2, column 0
    // of the preview.
    grid.Set(12, 5, 7);
    const std::optional<ToolPreview> preview =
        RunPreview(RunCells(tree, {10, 5}, {10, 5}, grid, ToolBounds(std::nullopt)), grid);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ((GridCell{preview->top, preview->left}), (GridCell{10, 5}));
    EXPECT_EQ(preview->cells.rows, 6) << "the trunk down to the level's bottom";
    EXPECT_EQ(preview->cells.At(2, 0), 7) << "the grid's own cell beside the trunk";
    EXPECT_FALSE(RunPreview({}, grid).has_value());
}

class RunToolTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
    // The centre of a cell 16 pixels wide, in an unscrolled view: column 4 is at 72.
    static float X(int column) { return static_cast<float>(8 + 16 * column); }
    static float Y(int row) { return static_cast<float>(8 + 16 * row); }
    std::vector<std::string> Shown(const CellArea& area) const {
        return Drawn(RunNamed("Cloud"), document.Grid(), area);
    }
};

TEST_F(RunToolTest, TheRunShowsAtThePointerAClickLaysTheShortestAndADragItsLength) {
    ChooseTool(tools, Tool::Run);
    tools.chosenRun = RunIndex("Cloud");
    // A move with no button held is enough for a preview, which starts at the cell under the
    // pointer.
    MouseMove(Target(), 0, 0, X(4), Y(2));
    std::optional<ToolPreview> preview =
        ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->cells.columns, 2) << "the shortest cloud at the pointer";

    // A drag: the preview grows, the release lays it as one step and says so.
    MouseDown(Target(), kLeftButton, 0, X(4), Y(2));
    // The pointer also drifts one row down, yet the run stays in row 2 and covers columns 4 to 8,
    // five cells.
    MouseMove(Target(), kLeftButton, 0, X(8), Y(3));
    preview = ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->cells.columns, 5);
    EXPECT_EQ(document.Grid(), Map{}) << "nothing written before the release";
    MouseUp(Target(), kLeftButton, 0, X(8), Y(3));
    EndMapGesture(document);
    EXPECT_EQ(Shown({2, 3, 1, 7}), (std::vector<std::string>{".ABBBC."}));
    EXPECT_EQ(captions.status, "Laid 5 cells (Cloud).");
    EXPECT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo());

    // A click lays the shortest; the right button erases one cell; Esc cancels a drag.
    MouseDown(Target(), kLeftButton, 0, X(4), Y(2));
    MouseUp(Target(), kLeftButton, 0, X(4), Y(2));
    EndMapGesture(document);
    EXPECT_EQ(Shown({2, 3, 1, 4}), (std::vector<std::string>{".AC."}));
    MouseDown(Target(), kRightButton, 0, X(5), Y(2));
    MouseUp(Target(), kRightButton, 0, X(5), Y(2));
    EndMapGesture(document);
    // The right button took away only the cloud's right end at column 5; it does not erase a whole
    // run.
    EXPECT_EQ(Shown({2, 3, 1, 4}), (std::vector<std::string>{".A.."}));
    MouseDown(Target(), kLeftButton, 0, X(10), Y(6));
    MouseMove(Target(), kLeftButton, 0, X(14), Y(6));
    EXPECT_TRUE(CancelToolGesture(tools, toolSet, Target().ToolContextOf()));
    // The button still comes up after the cancel, and that release must not lay the run that was
    // dropped.
    MouseUp(Target(), kLeftButton, 0, X(14), Y(6));
    EndMapGesture(document);
    EXPECT_EQ(Shown({6, 9, 1, 7}), (std::vector<std::string>{"......."}));

    // Over no cell of the level a click lays nothing.
    view.surfaceHeight = 700;
    const Map before = document.Grid();
    MouseDown(Target(), kLeftButton, 0, X(4), 400);
    MouseUp(Target(), kLeftButton, 0, X(4), 400);
    EXPECT_EQ(document.Grid(), before);
}

// The preview is the run over the grid as it is now: an edit or an undo under a resting
// pointer shows at once.
TEST_F(RunToolTest, ThePreviewFollowsTheGridUnderAStillPointer) {
    ChooseTool(tools, Tool::Run);
    tools.chosenRun = RunIndex("Treetop");
    MouseMove(Target(), 0, 0, X(4), Y(10));
    std::optional<ToolPreview> preview =
        ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->cells.rows, 6) << "the trunk down to the level's bottom";
    // No mouse event follows, so the shorter preview can only come from reading the grid again.
    // With ground from row 13 the tree covers rows 10 to 12, three instead of six.
    document.FillRows(13, kRows - 1, 0);
    preview = ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->cells.rows, 3) << "down to the new ground";
    EXPECT_TRUE(document.Undo());
    preview = ToolPreviewOf(tools, toolSet, document.Grid(), selection.area, pointer.overMap);
    EXPECT_EQ(preview->cells.rows, 6);
}

}  // namespace
}  // namespace zmap
