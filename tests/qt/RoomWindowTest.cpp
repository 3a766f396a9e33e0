// Insert Columns, Delete Columns, Go To Column and Replace's first answer in the real window,
// with their keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include "qt/dialogs/PieceChooserDialog.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::ViewOf;

using zmap::test_support::MapCell;

// Drives the column commands and the Replace dialog through a whole main window: key presses go to
// the map box, and the tests read back the grid, the status line and the requests the platform
// recorded. A test fills cells, focuses the map, queues any number or answer the command will ask
// for, and only then triggers it, because the question is answered while the command runs. SetCell
// and Get take the row first, then the column.
class RoomWindowTest : public zmap::test_support::WindowRunTest {
  protected:
    QWidget* MapBox() { return Find("MapBox"); }
    QString Status() { return Find<QLabel>("Lbl_Status")->text(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(MapBox(), key, modifiers);
    }
    void FocusMap() {
        window->activateWindow();
        // Activation is up to the window system, so the focus is set only once it has happened. A
        // failed ASSERT returns from this helper alone; the test body goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        MapBox()->setFocus();
    }
};

// The designer's task: room for 20 columns at column 100, with the keys alone.
TEST_F(RoomWindowTest, RoomFor20ColumnsAtColumn100IsTwoCommands) {
    zmap::Document& document = DocumentOf(*window);
    // Columns run from 0 to 500. The cells stand just before the insertion point, on it, and at
    // 480, which an insert of 20 moves to 500, the last column, so nothing is lost.
    document.SetCell(15, 99, 1);
    document.SetCell(15, 100, 2);
    document.SetCell(3, 480, 3);
    document.MarkClean();
    FocusMap();

    platform.typedNumbers.push_back(100);
    Key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_EQ(platform.numberRequests.size(), 1u);
    EXPECT_EQ(platform.numberRequests[0].title, "Go To Column");
    EXPECT_EQ(ViewOf(*window).scrollX + ViewOf(*window).cursorX, 100);
    // 39 / 2 is 19 in whole numbers, so the view starts at column 81 with the cursor 19 columns
    // in.
    EXPECT_EQ(ViewOf(*window).scrollX, 100 - 39 / 2) << "centred";
    EXPECT_EQ(Status().toStdString(), "Cursor at column 100.");

    platform.typedNumbers.push_back(20);
    // Insert asks only for a count; the place is the cursor's column, left at 100 by Go To Column.
    Key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(platform.numberRequests.size(), 2u);
    EXPECT_EQ(platform.numberRequests[1].prompt, "How many empty columns to insert at column 100?");
    EXPECT_TRUE(platform.messages.empty()) << "nothing falls off the end";
    EXPECT_EQ(document.Grid().Get(15, 99), 1);
    EXPECT_EQ(document.Grid().Get(15, 100), zmap::kEmptyCell);
    EXPECT_EQ(document.Grid().Get(15, 120), 2);
    EXPECT_EQ(document.Grid().Get(3, 500), 3);
    EXPECT_EQ(Status().toStdString(), "Inserted 20 empty columns at column 100.");
    EXPECT_TRUE(document.IsDirty());

    // Delete takes them out again; Undo has each back as one step.
    platform.typedNumbers.push_back(20);
    Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document.Grid().Get(15, 100), 2);
    EXPECT_EQ(document.Grid().Get(3, 480), 3);
    EXPECT_EQ(Status().toStdString(), "Deleted 20 columns at column 100.");
    // The first undo reverses the delete and the second the insert, which brings back the state
    // MarkClean recorded, so the document is clean again.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.Grid().Get(15, 120), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.Grid().Get(15, 100), 2);
    EXPECT_FALSE(document.IsDirty());
}

TEST_F(RoomWindowTest, AnInsertThatWouldLoseCellsAsksAndCancelChangesNothing) {
    zmap::Document& document = DocumentOf(*window);
    // With 5 columns put in at column 0, 500 would become 505 and 499 would become 504, both past
    // the end: the 2 cells the question counts.
    document.SetCell(0, 500, 3);
    document.SetCell(1, 499, 3);
    document.MarkClean();
    const zmap::Map before = document.Grid();
    FocusMap();
    platform.typedNumbers.push_back(5);
    platform.answers.push_back(zmap::MessageAnswer::Cancel);
    Item("InsertColumnsItm")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Inserting 5 columns at column 0 pushes 2 filled cells past column 500. They "
              "will be lost.");
    EXPECT_EQ(document.Grid(), before);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(Status().toStdString(), "No columns inserted.");
}

// Ctrl+H then Enter never empties cells: With starts on a piece, and the question says what
// it will do before it acts.
TEST_F(RoomWindowTest, ReplaceStartsWithAPieceAndSaysHowManyCellsItWillChange) {
    zmap::Document& document = DocumentOf(*window);
    for (int column = 0; column < 50; ++column) {
        document.SetCell(15, column * 10, 1);  // 50 bricks
    }
    QTest::mouseClick(Find("Tile_1"), Qt::LeftButton);  // Brick chosen
    FocusMap();
    Key(Qt::Key_H, Qt::ControlModifier);
    auto* replace = window->findChild<zmap::PieceChooserDialog*>("Form_ReplaceTiles");
    ASSERT_NE(replace, nullptr);
    auto* with = replace->findChild<QComboBox*>("Drop_ReplaceWith");
    auto* what = replace->findChild<QComboBox*>("Drop_ReplaceFrom");
    auto* line = replace->findChild<QLabel*>("Lbl_ActsWhere");
    EXPECT_NE(with->currentData().toInt(), zmap::kEmptyCell);
    EXPECT_EQ(what->currentData().toInt(), 1);
    // The line reads 0 although the level holds 50 bricks; it reaches 50 once With is set to 7.
    EXPECT_EQ(line->text().toStdString(), "Replace 0 cells in the whole level");
    with->setCurrentIndex(with->findData(7));
    EXPECT_EQ(line->text().toStdString(), "Replace 50 cells in the whole level");
    // Enter goes to whichever widget holds the focus, as a typed one would, or to the dialog when
    // none does.
    QTest::keyClick(replace->focusWidget() ? replace->focusWidget() : replace, Qt::Key_Return);
    EXPECT_EQ(document.Grid().Get(15, 490), 7);
    EXPECT_EQ(Status().toStdString(), "Replaced 50 cells.");
    // Destroys the answered dialog now if its deletion is still pending; otherwise the findChild
    // below could return it in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the answered one

    // The next time With starts on the piece last replaced with.
    Key(Qt::Key_H, Qt::ControlModifier);
    replace = window->findChild<zmap::PieceChooserDialog*>("Form_ReplaceTiles");
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->findChild<QComboBox*>("Drop_ReplaceWith")->currentData().toInt(), 7);
    EXPECT_EQ(replace->findChild<QLabel*>("Lbl_ActsWhere")->text().toStdString(),
              "Replace 0 cells in the whole level")
        << "no bricks are left";
    replace->reject();
}

}  // namespace
