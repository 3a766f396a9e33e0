// The designer's tools in the real window: the tool keys and the Tool submenu, fill,
// rectangle, the clipboard brush, Find Piece, and what the questions and the status line say.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "editing/MapMouse.h"
#include "editing/Runs.h"
#include "model/TileCatalogue.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/map/AutoScroller.h"
#include "qt/system/BlockClipboard.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "view/DrawPieceMarks.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::SelectionOf;
using zmap::test_support::StateOf;
using zmap::test_support::ToolsOf;
using zmap::test_support::ViewOf;

using zmap::CellArea;
using zmap::kColumns;
using zmap::kEmptyCell;
using zmap::kRows;

// The column and row are those in view, not the level's: with scrollX at 471, Cell(29, 4) points
// at level column 471 + 29 = 500.
QPoint Cell(int column, int row) {
    return zmap::test_support::MapCell(column, row);
}

// Walks the slots from 0 and returns the first whose name matches exactly, case included. An
// unknown name gives kEmptyCell and does not fail the test by itself; the mismatch shows in later
// expectations.
int16_t SlotNamed(std::string_view name) {
    for (int16_t slot = 0; slot < zmap::kSlotCount; ++slot) {
        if (zmap::PieceName(slot) == name) {
            return slot;
        }
    }
    return kEmptyCell;
}

// Every test gets a fresh window with an empty level. The helpers send input to the map box as a
// user would, and read results back through the window's own labels, document and state.
class ToolsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
        window->activateWindow();
        // Qt gives keyboard focus to a widget only in an active window, so this wait has to come
        // before setFocus. If the window never becomes active, the assertion ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        MapBox()->setFocus();
    }

    template <typename W = QWidget>
    W* Find(const char* name) {
        return zmap::test_support::FindNamed<W>(window.get(), name);
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    QWidget* MapBox() { return Find("MapBox"); }
    zmap::Document& document() { return DocumentOf(*window); }
    // Get and Set take the row first, whereas Cell takes the column first: a click on Cell(6, 2)
    // is read back with Get(2, 6).
    const zmap::Map& grid() { return DocumentOf(*window).Grid(); }
    // The key goes straight to the map box, even if another widget has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(MapBox(), key, modifiers);
    }
    // Moves the pointer with no button held; a drag passes Qt::LeftButton to SendMove instead.
    void Hover(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        zmap::test_support::SendMove(MapBox(), at, Qt::NoButton, modifiers);
    }
    // QTest::mouseClick sends no move of its own, so the hover first tells the map which cell the
    // pointer is over. The pointer stays there afterwards, which matters when frames are compared.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Hover(at);
        QTest::mouseClick(MapBox(), button, Qt::NoModifier, at);
    }
    QString Status() { return Find<QLabel>("Lbl_Status")->text(); }
    // grab() renders the widget on the spot, so no wait for a repaint is needed. The image
    // includes the map box's 2 pixel frame, hence the 2 + in the pixel positions below.
    QImage Frame() { return MapBox()->grab().toImage(); }
    QString ActiveTool() { return Find<QLabel>("Lbl_ActiveTool")->text(); }
    // Changes the window's state as a handler would, so that the window hears of it.
    template <typename Edit>
    void Set(Edit edit) {
        // The change has to be a named local: it then spans the edit and ends when Set returns. An
        // unnamed temporary would be gone before the edit ran.
        const zmap::WindowState::Change change(StateOf(*window));
        edit(StateOf(*window));
    }
    // A question stays open while the test goes on, so it is looked up by name after the key that
    // opens it. The result is null when no such dialog exists; assert on it before use.
    template <typename Dialog = zmap::PieceChooserDialog>
    Dialog* Question(const char* name) {
        return window->findChild<Dialog*>(QString::fromLatin1(name));
    }
    // Clicks the real OK button rather than calling accept(), so whatever the dialog ties to that
    // button runs too. The dialog must have a button box with an OK button.
    static void Accept(QDialog* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // Declared before the window because members are destroyed in reverse order: the window was
    // given this platform and must go first.
    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(ToolsWindowTest, EachToolHasAKeyOverTheMapAnItemAndASign) {
    EXPECT_EQ(ActiveTool(), QStringLiteral("Build"));
    EXPECT_TRUE(Item("ToolBuildItm")->isChecked());
    struct Step {
        Qt::Key key;
        zmap::Tool tool;
        const char* name;
        const char* item;
    };
    // Each step's tool differs from the one before it, so a key that does nothing fails its step.
    // P is a second key for the rectangle and therefore comes after E, not directly after R.
    for (const Step& step :
         {Step{Qt::Key_F, zmap::Tool::Fill, "Fill", "ToolFillItm"},
          Step{Qt::Key_R, zmap::Tool::Rectangle, "Rectangle", "ToolRectangleItm"},
          Step{Qt::Key_E, zmap::Tool::Edit, "Edit", "ToolEditItm"},
          Step{Qt::Key_P, zmap::Tool::Rectangle, "Rectangle", "ToolRectangleItm"},
          Step{Qt::Key_B, zmap::Tool::Build, "Build", "ToolBuildItm"}}) {
        SCOPED_TRACE(step.name);
        Key(step.key);
        EXPECT_EQ(ToolsOf(*window).currentTool, step.tool);
        EXPECT_EQ(ActiveTool().toStdString(), step.name);
        EXPECT_TRUE(Item(step.item)->isChecked());
    }
    // The tool marker of the Tools frame sits at its buttons; the fill tool has none.
    Key(Qt::Key_F);
    EXPECT_TRUE(Find("Frm_ActiveTool")->isHidden());
    Item("ToolBuildItm")->trigger();
    EXPECT_FALSE(Find("Frm_ActiveTool")->isHidden());

    // In a text box the letters are text.
    auto* name = Find<QLineEdit>("Txt_MapName");
    name->setFocus();
    name->clear();
    // The word contains F, R and E, all of them tool keys over the map; had one acted, the tool
    // would no longer be Build.
    QTest::keyClicks(name, "fred");
    EXPECT_EQ(name->text(), QStringLiteral("fred"));
    EXPECT_EQ(ToolsOf(*window).currentTool, zmap::Tool::Build);
}

TEST_F(ToolsWindowTest, FillTheWholeLevelARegionAlongEveryEdgeAndInsideASelection) {
    Set([](zmap::WindowState& s) { s.tools.selectedSlot = 3; });
    Key(Qt::Key_F);
    Click(Cell(10, 5));
    // The whole level is 16 rows of 501 columns: 16 × 501 = 8016.
    EXPECT_EQ(Status(), QStringLiteral("Filled 8016 cells."));
    EXPECT_EQ(grid().Get(kRows - 1, kColumns - 1), 3);
    EXPECT_TRUE(document().IsDirty());
    Item("UndoItm")->trigger();
    EXPECT_EQ(grid(), zmap::Map{});
    EXPECT_EQ(Status(), QString()) << "undo clears the report";

    // The frame of empty cells along every edge around a block of another piece.
    zmap::Map framed;
    // Rows 1 to 14 become piece 7; the loop then empties their first and last cells. What stays
    // empty is a closed ring: two full rows of 501 and two sides of 14, 1002 + 28 = 1030 cells.
    framed.FillRows(1, kRows - 2, 7);
    for (int row = 1; row < kRows - 1; ++row) {
        framed.Set(row, 0, kEmptyCell);
        framed.Set(row, kColumns - 1, kEmptyCell);
    }
    document().ReplaceCells(framed);
    Click(Cell(0, 3));
    EXPECT_EQ(Status(), QStringLiteral("Filled 1030 cells."));
    EXPECT_EQ(grid().Get(0, kColumns - 1), 3);
    EXPECT_EQ(grid().Get(kRows - 1, 0), 3);
    // Row 7, column 1 is the first cell inside the ring's left side; the fill must stop before it.
    EXPECT_EQ(grid().Get(7, 1), 7);

    // A selection made in edit mode bounds the fill; the right button empties.
    Key(Qt::Key_E);
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(2, 2));
    QTest::mouseMove(MapBox(), Cell(4, 3));
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    // The last two numbers are rows, then columns: columns 2 to 4 and rows 2 to 3 make 2 rows by 3
    // columns.
    ASSERT_EQ(SelectionOf(*window).area, (CellArea{2, 2, 2, 3}));
    Key(Qt::Key_F);
    // The block of 7s reaches far beyond the selection, so a count of 6 shows that the fill
    // stopped at its border. The cells read below at column 5 and at row 1 lie just outside it.
    Click(Cell(3, 3), Qt::RightButton);
    EXPECT_EQ(Status(), QStringLiteral("Emptied 6 cells."));
    EXPECT_EQ(grid().Get(2, 2), kEmptyCell);
    EXPECT_EQ(grid().Get(2, 5), 7);
    EXPECT_EQ(grid().Get(1, 2), 7);
}

TEST_F(ToolsWindowTest, ARectangleShowsWhileDraggedEscCancelsItAndTheReleaseFills) {
    Set([](zmap::WindowState& s) { s.tools.selectedSlot = 5; });
    Key(Qt::Key_R);
    Hover(Cell(4, 3));  // the cursor where the drag leaves it
    const QImage plain = Frame();
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    zmap::test_support::SendMove(MapBox(), Cell(4, 3), Qt::LeftButton);
    const QImage dragging = Frame();
    EXPECT_NE(dragging, plain);
    // With 16 pixel cells behind the 2 pixel frame, this is the top left pixel of cell (1, 1),
    // where the drag began.
    EXPECT_EQ(QColor(dragging.pixel(2 + 16, 2 + 16)), QColor(0, 0, 255)) << "the outline";
    EXPECT_EQ(grid(), zmap::Map{}) << "the drag writes nothing";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Frame(), plain);
    // The button was still down when Esc cancelled the drag, so this late release must not fill
    // either.
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    EXPECT_EQ(grid(), zmap::Map{});
    EXPECT_FALSE(document().IsDirty());

    // Dragged backwards, from the lower right corner to the upper left. The corners are put in
    // order: columns 1 to 4 by rows 1 to 3 give 4 × 3 = 12 cells.
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    zmap::test_support::SendMove(MapBox(), Cell(1, 1), Qt::LeftButton);
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
    EXPECT_EQ(Status(), QStringLiteral("Filled 12 cells."));
    EXPECT_EQ(grid().Get(1, 1), 5);
    EXPECT_EQ(grid().Get(3, 4), 5);
    EXPECT_EQ(grid().Get(0, 0), kEmptyCell);
    Item("UndoItm")->trigger();
    EXPECT_EQ(grid(), zmap::Map{});
}

TEST_F(ToolsWindowTest, TheClipboardBrushStampsAtTheLevelsEdgesAndEscReturnsToThePiece) {
    // The cells are listed row by row: 1 2 above 3 4. The clicked cell takes the block's upper
    // left one, so a click at column 6, row 2 puts 4 at row 3, column 7.
    zmap::PutBlockOnClipboard(zmap::Block{2, 2, {1, 2, 3, 4}});
    Set([](zmap::WindowState& s) {
        s.selection.area = CellArea{0, 0, 1, 1};
    });  // where the block was copied from
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(SelectionOf(*window).area, std::nullopt) << "the brush stamps anywhere";
    EXPECT_EQ(ActiveTool(), QStringLiteral("Stamp"));
    const QImage before = Frame();
    Hover(Cell(6, 2));
    EXPECT_NE(Frame(), before) << "the block follows the pointer";
    Click(Cell(6, 2));
    EXPECT_EQ(Status(), QStringLiteral("Stamped 4 cells."));
    EXPECT_EQ(grid().Get(2, 6), 1);
    EXPECT_EQ(grid().Get(3, 7), 4);

    // At the last row and the last column only what lies in the level lands.
    Click(Cell(0, kRows - 1));
    EXPECT_EQ(grid().Get(kRows - 1, 0), 1);
    EXPECT_EQ(grid().Get(kRows - 1, 1), 2);
    Set([](zmap::WindowState& s) {
        s.view.scrollX = 471;
    });  // columns 471.. in view: the level's last one is visible 29
    // Visible column 29 is level column 500, so the block's left column, 1 and 3, lands and its
    // right column is dropped.
    Click(Cell(29, 4));
    EXPECT_EQ(grid().Get(4, kColumns - 1), 1);
    EXPECT_EQ(grid().Get(5, kColumns - 1), 3);
    // Scrolled back so that visible and level columns agree again for the clicks below.
    Set([](zmap::WindowState& s) { s.view.scrollX = 0; });

    // The right button still erases one cell; Esc goes back to the single piece.
    Click(Cell(7, 3), Qt::RightButton);
    EXPECT_EQ(grid().Get(3, 7), kEmptyCell);
    EXPECT_EQ(grid().Get(3, 6), 3);
    Key(Qt::Key_Escape);
    EXPECT_EQ(ActiveTool(), QStringLiteral("Build"));
    EXPECT_FALSE(ToolsOf(*window).brush.has_value());

    // A palette click puts the brush away too.
    Key(Qt::Key_B, Qt::ControlModifier);
    QTest::mouseClick(Find("Tile_5"), Qt::LeftButton);
    EXPECT_FALSE(ToolsOf(*window).brush.has_value());
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 5);
}

TEST_F(ToolsWindowTest, FindPieceMarksEveryCellAndF3BringsEachIntoView) {
    const int16_t spider = SlotNamed("Spider");
    for (const int column : {3, 40, 200, 420}) {
        document().SetCell(6, column, spider);
    }
    // The pointer rests on the first spider for two reasons: the question offers the piece under
    // it, and the plain frame is compared later with the pointer at this same place.
    Hover(Cell(3, 6));
    const QImage plain = Frame();
    Key(Qt::Key_F, Qt::ControlModifier);
    auto* question = Question("Form_FindPiece");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->findChild<QComboBox*>("Drop_FindPiece")->currentData().toInt(), spider)
        << "the piece under the pointer";
    EXPECT_EQ(question->findChild<QLabel*>("Lbl_ActsWhere")->text(),
              QStringLiteral("in the whole level"));
    Accept(question);
    EXPECT_EQ(Status(), QStringLiteral("Spider: 4 cells"));
    const QImage marked = Frame();
    // Column 3 and row 6 at 16 pixels a cell: 48 and 96, behind the frame.
    EXPECT_EQ(QColor(marked.pixel(2 + 48, 2 + 96)), QColor::fromRgb(zmap::kPieceMarkColour));
    auto* overview = Find<zmap::LevelOverview>("LevelOverview");
    // The overview draws each cell 2 pixels wide and 2 high, so column 200, row 6 starts at (400,
    // 12).
    EXPECT_EQ(overview->Picture().At(2 * 200, 2 * 6), zmap::kPieceMarkColour);

    // The search itself does not count as a step: the first F3 reports the first match, so three
    // of them reach the third, at column 200. The two checks on scrollX then require that column
    // to be within the 39 in view.
    Item("FindNextItm")->trigger();
    Item("FindNextItm")->trigger();
    Item("FindNextItm")->trigger();
    EXPECT_EQ(Status(), QStringLiteral("Spider: 3 of 4"));
    EXPECT_LE(ViewOf(*window).scrollX, 200);
    EXPECT_GT(ViewOf(*window).scrollX + 39, 200);
    Item("FindPreviousItm")->trigger();
    EXPECT_EQ(Status(), QStringLiteral("Spider: 2 of 4"));

    // F3 moved the cursor with the view under the still pointer; back where the frame was taken.
    Set([](zmap::WindowState& s) { s.view.scrollX = 0; });
    Hover(Cell(3, 6));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Frame(), plain) << "no marking: the frame as before";
    EXPECT_NE(overview->Picture().At(2 * 200, 2 * 6), zmap::kPieceMarkColour);

    // A piece that is not used says so.
    Key(Qt::Key_F, Qt::ControlModifier);
    question = Question("Form_FindPiece");
    ASSERT_NE(question, nullptr);
    auto* list = question->findChild<QComboBox*>("Drop_FindPiece");
    list->setCurrentIndex(list->findData(static_cast<int>(SlotNamed("Brick"))));
    Accept(question);
    EXPECT_EQ(Status(), QStringLiteral("Brick: not used in this level"));
}

TEST_F(ToolsWindowTest, TheQuestionsSayWhereTheyActAndReportsLastUntilTheNextEdit) {
    Key(Qt::Key_H, Qt::ControlModifier);
    auto* replace = Question("Form_ReplaceTiles");
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->findChild<QLabel*>("Lbl_ActsWhere")->text(),
              QStringLiteral("Replace 0 cells in the whole level"));
    // Rejected, so nothing is replaced and the question is out of the way before the next keys.
    replace->reject();

    Key(Qt::Key_E);
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(0, 0));
    QTest::mouseMove(MapBox(), Cell(2, 1));
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(2, 1));
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto* fill = Question("Form_FillSelection");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->findChild<QLabel*>("Lbl_ActsWhere")->text(),
              QStringLiteral("in the selection (3 × 2 cells)"));
    Accept(fill);
    EXPECT_EQ(Status(), QStringLiteral("Filled 6 cells."));
    // A move over the map normally puts its hint in the status line; the report must outlast it
    // until the undo below.
    Hover(Cell(8, 8));
    EXPECT_EQ(Status(), QStringLiteral("Filled 6 cells.")) << "the hint waits";
    Item("UndoItm")->trigger();
    EXPECT_EQ(Status(), QString());
    Hover(Cell(8, 9));  // the map's hint again, which names the selection
    EXPECT_EQ(Status().toStdString(),
              "Selection: 3 \u00d7 2 cells --- Drag It: Move --- Arrows: Nudge --- Ctrl+X / C / V "
              "--- Del: Empty");
}

TEST_F(ToolsWindowTest, ASelectionDraggedToTheEdgeScrollsTheViewAndGrows) {
    auto* scroller = window->findChild<zmap::AutoScroller*>();
    ASSERT_NE(scroller, nullptr);
    auto* timer = Find<QTimer>("Tmr_AutoScroll");
    Key(Qt::Key_E);
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(2, 2));
    zmap::test_support::SendMove(MapBox(), Cell(20, 3), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive()) << "far from the edge";
    // 620 pixels in is visible column 38, which spans 608 to 623, close to the right edge of the
    // view.
    const QPoint nearRight(2 + 620, Cell(0, 3).y());
    zmap::test_support::SendMove(MapBox(), nearRight, Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    // Taken before the ticks, because the selection grows with each one.
    const int right = SelectionOf(*window).area->Right();
    // Called directly instead of waiting for the timer, so the number of steps is fixed. The
    // pointer stays still while the view moves two columns, which puts it over a level column two
    // further right.
    scroller->Tick();
    scroller->Tick();
    EXPECT_EQ(ViewOf(*window).scrollX, 2) << "a column a tick near the edge";
    EXPECT_EQ(SelectionOf(*window).area->Right(), right + 2);
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, nearRight);
    EXPECT_FALSE(timer->isActive());
    // The anchor belongs to the level, not to the view: it is still column 2 although the view has
    // scrolled by two.
    EXPECT_EQ(SelectionOf(*window).area->left, 2);
    EXPECT_FALSE(document().IsDirty()) << "selecting is no edit";
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the run tests a suite name of their own with the same
// window and helpers.
class RunsWindowTest : public ToolsWindowTest {};

// The run tool's window shows while the tool is active; a click in it chooses the run, and the
// map lays it; C and a drag take the dragged cells as the brush.
TEST_F(RunsWindowTest, TheRunsWindowChoosesARunAndCapturingMakesABrush) {
    QWidget* runs = Find("RunsWindow");
    ASSERT_NE(runs, nullptr);
    EXPECT_FALSE(runs->isVisible());
    Key(Qt::Key_U);
    EXPECT_EQ(ToolsOf(*window).currentTool, zmap::Tool::Run);
    EXPECT_TRUE(runs->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), MapBox()) << "the map keeps the keys";
    const std::span<const zmap::RunRule> all = zmap::Runs();
    // An assertion rather than an expectation, because all[4] is read below and would be out of
    // range in a shorter list.
    ASSERT_GE(all.size(), 5u);
    QTest::mouseClick(Find("Run_4"), Qt::LeftButton);
    EXPECT_EQ(ToolsOf(*window).chosenRun, 4);
    EXPECT_EQ(std::string(all[4].name), "Pipe");
    Click(Cell(3, 5));
    // The pipe is two cells wide and runs downwards: one click lays its first pair on row 5 and a
    // middle pair on row 6, columns 3 and 4, which makes the 4 cells reported.
    EXPECT_EQ(grid().Get(5, 3), zmap::SlotOfCode(all[4].first[0]));
    EXPECT_EQ(grid().Get(6, 4), zmap::SlotOfCode(all[4].middle[1]));
    EXPECT_EQ(Status(), QStringLiteral("Laid 4 cells (Pipe)."));
    Key(Qt::Key_B);
    EXPECT_FALSE(runs->isVisible());

    // C, then a drag over the pipe's top: the stamp's brush.
    Key(Qt::Key_C);
    EXPECT_EQ(ActiveTool(), QStringLiteral("Capture"));
    // Only the pipe's upper row is captured, so the brush comes out 2 columns by 1 row.
    const QPoint from = Cell(3, 5), to = Cell(4, 5);
    Hover(from);
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, from);
    zmap::test_support::SendMove(MapBox(), to, Qt::LeftButton);
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, to);
    // The release both stores the brush and changes the tool from Capture to Stamp, ready to use.
    EXPECT_EQ(ToolsOf(*window).currentTool, zmap::Tool::Stamp);
    ASSERT_TRUE(ToolsOf(*window).brush.has_value());
    EXPECT_EQ(ToolsOf(*window).brush->columns, 2);
    EXPECT_EQ(ToolsOf(*window).brush->rows, 1);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Brush: 2 ")));
    Key(Qt::Key_Escape);
    EXPECT_EQ(ToolsOf(*window).currentTool, zmap::Tool::Build);
}

}  // namespace
