// Window tests of the gestures that must not fight the hand: where the keyboard focus is and
// where the keys go, the wheel over the option lists, the Ctrl pan and the first cell of a Shift
// stroke, on the real window with a scripted platform. Keys go where Qt sends a user's keys: to
// the focused control, with the menu items' shortcuts tried first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::SelectionOf;
using zmap::test_support::StateOf;
using zmap::test_support::ToolsOf;
using zmap::test_support::ViewOf;

using zmap::test_support::MapCell;

class HandAndKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zmap::test_support::UseIsolatedSettings();
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename W = QWidget>
    W* Find(const char* name) {
        return zmap::test_support::FindNamed<W>(window.get(), name);
    }
    QWidget* MapBox() { return Find("MapBox"); }
    const zmap::ViewState& view() { return ViewOf(*window); }
    void ScrollTo(int16_t column) {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.scrollX = column;
    }
    zmap::Document& document() { return DocumentOf(*window); }

    // Where a user's key goes: the focused control, or the active window without one.
    static QWidget* KeyTarget() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : QApplication::activeWindow();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    // A key pressed and released while Ctrl stays down, as a hand types Ctrl+G or Ctrl+=
    // (Qt Test's own helpers press and release Ctrl around the key). Shortcuts are tried first.
    static void KeyWhileCtrlHeld(Qt::Key key) {
        QWidget* target = KeyTarget();
        if (!qt_sendShortcutOverrideEvent(target, 0, key, Qt::ControlModifier)) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(target, &release);
    }
    void MoveWith(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        zmap::test_support::SendMove(MapBox(), at, Qt::NoButton, modifiers);
    }
    // A wheel notch turned over a control (towards the user).
    static void Wheel(QWidget* over) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }

    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

// At start and after a click on a tool button, a palette slot or the level overview, the map has
// the focus and its keys work: nothing else keeps it.
TEST_F(HandAndKeysTest, TheMapHasTheFocusAtStartAndAfterClicksOnTheControls) {
    EXPECT_EQ(QApplication::focusWidget(), MapBox());
    Key(Qt::Key_End);
    EXPECT_EQ(view().scrollX, 462);

    const struct {
        const char* clicked;
        QPoint at;
    } kClicks[] = {{"Tool_2", {5, 5}}, {"Tile_5", {3, 3}}, {"LevelOverview", {10, 10}}};
    window->findChild<QAction*>(QStringLiteral("LevelOverviewItm"))->trigger();
    for (const auto& click : kClicks) {
        SCOPED_TRACE(click.clicked);
        Find("Txt_Time")->setFocus();  // typing in a text box first
        ASSERT_NE(QApplication::focusWidget(), MapBox());
        QTest::mouseClick(Find(click.clicked), Qt::LeftButton, Qt::NoModifier, click.at);
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::focusWidget(), MapBox());
        ScrollTo(100);
        Key(Qt::Key_Home);
        EXPECT_EQ(view().scrollX, 0);
    }
    EXPECT_FALSE(document().IsDirty());
}

// Ctrl+A and Del at start act on the map, not on the background list's text.
TEST_F(HandAndKeysTest, TheFirstKeysGoToTheMapNotToABackgroundList) {
    auto* background = Find<QComboBox>("Drop_MapBGColor");
    const QString text = background->currentText();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(SelectionOf(*window).area.has_value()) << "the whole level is selected";
    Key(Qt::Key_Delete);
    EXPECT_EQ(background->currentText(), text);
    EXPECT_EQ(DocumentOf(*window).Options().background, text.toStdString());
}

// With a button or no control focused the map keys still move the map; with a text box focused
// they are typing and leave the map alone.
TEST_F(HandAndKeysTest, TheMapKeysWorkUnlessATextBoxIsBeingTypedIn) {
    document().SetCell(3, 2, 9);
    MoveWith(MapCell(2, 3));
    auto* add = Find<QPushButton>("Btn_AddWarp");
    add->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), add);
    Key(Qt::Key_Right);
    EXPECT_EQ(view().scrollX, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(zmap::RowOffset(view().scrollY), 1);
    Key(Qt::Key_Up);
    ScrollTo(0);
    MoveWith(MapCell(2, 3));
    Key(Qt::Key_I);
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 9);

    for (const char* box : {"Txt_Time", "Drop_MapType"}) {
        SCOPED_TRACE(box);
        Find(box)->setFocus();
        ScrollTo(100);
        QTest::mouseClick(Find("Tile_1"), Qt::LeftButton);
        Find(box)->setFocus();
        Key(Qt::Key_Home);
        Key(Qt::Key_I);
        EXPECT_EQ(view().scrollX, 100);
        EXPECT_EQ(ToolsOf(*window).selectedSlot, 1) << "I was typed, not picked";
    }
    EXPECT_EQ(Find<QLineEdit>("Txt_Time")->text(), QStringLiteral("i400"));
    EXPECT_EQ(Find<QComboBox>("Drop_MapType")->currentText(), QStringLiteral("iNormal"));
}

// The wheel over an option list that has not the focus changes nothing; with the focus it
// chooses the next item as before.
TEST_F(HandAndKeysTest, AnOptionListChangesWithTheWheelOnlyWithTheFocus) {
    const char* const kLists[] = {"Drop_MapType", "Drop_MapBGColor"};
    for (const char* name : kLists) {
        SCOPED_TRACE(name);
        auto* list = Find<QComboBox>(name);
        Wheel(list);
        Wheel(list->lineEdit());
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), MapBox()) << "nor does the wheel take the focus";
    }
    EXPECT_FALSE(document().IsDirty());
    EXPECT_EQ(DocumentOf(*window).Options().background, "White");
    for (const char* name : kLists) {
        SCOPED_TRACE(name);
        auto* list = Find<QComboBox>(name);
        list->setFocus();
        Wheel(list);
        EXPECT_EQ(list->currentIndex(), 1);
    }
    EXPECT_TRUE(document().IsDirty());

    // A tool window's own list keeps its own rules.
    EXPECT_EQ(Find("Drop_ScreenScale")->focusPolicy(), Qt::NoFocus);
}

// With a menu of the menu bar open, its keys are its own: Left and Right move to the neighbouring
// menu, as Qt's menus do, the view stays and Shift starts no stroke under it. Keys reach the open
// menu as the keyboard grab of a popup sends them.
TEST_F(HandAndKeysTest, AnOpenMenuKeepsItsKeysAndMovesToTheNeighbouringMenu) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    ASSERT_EQ(menus[1]->text(), QStringLiteral("&Edit"));
    const auto menuKey = [](Qt::Key key) {
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), key);
    };
    MoveWith(MapCell(2, 3));
    window->menuBar()->setActiveAction(menus[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_EQ(QApplication::activePopupWidget(), menus[1]->menu());

    menuKey(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), menus[2]->menu());
    menuKey(Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), menus[1]->menu());
    menuKey(Qt::Key_Shift);
    EXPECT_EQ(view().scrollX, 0);
    EXPECT_EQ(zmap::RowOffset(view().scrollY), 0);
    EXPECT_EQ(document().Grid(), zmap::Map{});

    // Closed, the map has its keys again.
    QApplication::activePopupWidget()->close();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_Right);
    EXPECT_EQ(view().scrollX, 1);
}

// Hover a cell, press Shift, move two cells on in one motion: all three cells are painted.
TEST_F(HandAndKeysTest, AShiftStrokeStartsAtTheCellUnderThePointer) {
    MoveWith(MapCell(2, 3));
    QTest::keyPress(KeyTarget(), Qt::Key_Shift);
    MoveWith(MapCell(4, 3), Qt::ShiftModifier);
    QTest::keyRelease(KeyTarget(), Qt::Key_Shift, Qt::ShiftModifier);
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(document().Grid().Get(3, column), column >= 2 && column <= 4 ? 0 : -1) << column;
    }
    ASSERT_TRUE(document().Undo());
    EXPECT_EQ(document().Grid(), zmap::Map{}) << "one step";

    // Typing a capital in a text box starts no stroke.
    Find("Txt_MapName")->setFocus();
    MoveWith(MapCell(7, 3));
    QTest::keyPress(KeyTarget(), Qt::Key_Shift);
    QTest::keyRelease(KeyTarget(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(document().Grid(), zmap::Map{});
}

// Ctrl over the map pans from where the pointer is when Ctrl goes down; Ctrl's release ends the
// pan, and a shortcut typed with the hand moving leaves the view where it was.
TEST_F(HandAndKeysTest, ACtrlPanEndsWithCtrlAndAShortcutDoesNotScroll) {
    ScrollTo(100);
    const QPoint cornerBox(2 + 640, 2 + 270);  // a press that writes nothing, far away
    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, cornerBox);
    MoveWith(MapCell(5, 3));
    QTest::keyPress(KeyTarget(), Qt::Key_Control);
    MoveWith(MapCell(5, 3) + QPoint(40, 0), Qt::ControlModifier);
    EXPECT_EQ(view().scrollX, 140) << "from where Ctrl went down, not from the last press";
    QTest::keyRelease(KeyTarget(), Qt::Key_Control, Qt::ControlModifier);
    MoveWith(MapCell(20, 3));
    EXPECT_EQ(view().scrollX, 140) << "Ctrl is up: the view stays";

    // Ctrl+G with the hand moving: the grid goes on, the view stays.
    QTest::keyPress(KeyTarget(), Qt::Key_Control);
    MoveWith(MapCell(20, 3) + QPoint(25, 5), Qt::ControlModifier);
    KeyWhileCtrlHeld(Qt::Key_G);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("ShowGridItm"))->isChecked());
    EXPECT_EQ(view().scrollX, 140);
    EXPECT_EQ(view().scrollY, 0);
    MoveWith(MapCell(20, 3) + QPoint(60, 5), Qt::ControlModifier);
    MoveWith(MapCell(20, 3) + QPoint(90, 5), Qt::ControlModifier);
    EXPECT_EQ(view().scrollX, 140) << "Ctrl still down: no pan after the shortcut";
    QTest::keyRelease(KeyTarget(), Qt::Key_Control, Qt::ControlModifier);

    // The map's own Ctrl keys and Ctrl+wheel are no pan either, before or after them.
    QTest::keyPress(KeyTarget(), Qt::Key_Control);
    MoveWith(MapCell(20, 3) + QPoint(10, 0), Qt::ControlModifier);
    KeyWhileCtrlHeld(Qt::Key_Equal);
    EXPECT_GT(view().zoomSize, 16) << "zoomed in";
    EXPECT_EQ(view().scrollX, 140);
    MoveWith(MapCell(20, 3) + QPoint(50, 0), Qt::ControlModifier);
    MoveWith(MapCell(20, 3) + QPoint(90, 0), Qt::ControlModifier);
    EXPECT_EQ(view().scrollX, 140);
    QTest::keyRelease(KeyTarget(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(document().IsDirty());
}

}  // namespace
