// The menus' objects on their own, without the main window: each fills a bare menu and works on
// a document and a window state of the test's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableWidget>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Version.h"
#include "commands/MapOptionsMemory.h"
#include "commands/RecentFiles.h"
#include "editing/FloodFill.h"
#include "editing/ToolChoice.h"
#include "editing/WindowState.h"
#include "model/Document.h"
#include "qt/actions/EditActions.h"
#include "qt/actions/FileActions.h"
#include "qt/actions/HelpActions.h"
#include "qt/actions/ToolsActions.h"
#include "qt/actions/ViewWindows.h"
#include "settings/Settings.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowDriving.h"
#include "view/Pictures.h"

namespace {

using zmap::test_support::FindNamed;

// What the menus' objects work on, as the main window would hand it to them.
struct Parts {
    zmap::Document document;
    zmap::WindowState state;
    zmap::Pictures pictures;
    zmap::TabSizes tabs;
    zmap::Pixel background = zmap::Rgb(0, 0, 0);
    zmap::test_support::FakePlatform platform;
    QWidget window;
    // Owned by window, which deletes it as its child.
    QWidget* mapBox = new QWidget(&window);
    QMenu menu;
    int followed = 0;
    // Counts its calls in this very object. The lambda holds this, so a Parts must stay where it
    // was built: the follow of a copy would still count in the original.
    std::function<void()> follow = [this] { ++followed; };

    // The settings are switched here, before a test builds a menu object on these parts, so that
    // the object already loads from and stores to the isolated ones.
    Parts() { zmap::test_support::UseIsolatedSettings(); }
    QAction* Item(const char* name) { return FindNamed<QAction>(&menu, name); }
    void Select(const zmap::CellArea& area) {
        // The change lasts as long as this object. The menus' items follow once it goes out of
        // scope, so a check of them belongs after the block and not inside it.
        const zmap::WindowState::Change change(state);
        state.selection.area = area;
    }
};

class EditActionsTest : public ::testing::Test {
  protected:
    // Declared before the actions, which work on it: it is built first and destroyed last.
    Parts parts;
    zmap::EditActions edit{
        &parts.menu,
        {parts.document, parts.state, parts.pictures, parts.tabs, parts.platform, {}},
        parts.mapBox,
        &parts.window,
        parts.follow};
};

TEST_F(EditActionsTest, UndoAndRedoFollowTheHistory) {
    QAction* undo = parts.Item("UndoItm");
    QAction* redo = parts.Item("RedoItm");
    EXPECT_FALSE(undo->isEnabled());
    {
        // The braces end the step. Cells set while it lives belong to one undo step, and the items
        // are checked only after it has closed.
        const zmap::EditStep step(parts.document);
        parts.document.SetCell(3, 4, 7);
    }
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_EQ(parts.document.Grid().Get(3, 4), zmap::kEmptyCell);
    // The history held one step, so a single undo leaves nothing more to undo and one step to
    // redo.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(parts.document.Grid().Get(3, 4), 7);
}

// The items name the step they act on; with none they say plain Undo and Redo.
TEST_F(EditActionsTest, UndoAndRedoNameTheStep) {
    QAction* undo = parts.Item("UndoItm");
    QAction* redo = parts.Item("RedoItm");
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo"));
    // No EditStep is opened here: the fill makes its own step and gives it the name that the items
    // show.
    ASSERT_TRUE(zmap::FloodFill(parts.document, std::nullopt, {5, 5}, 3));
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Fill"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo"));
    // Asks whether Ctrl+Z is among the item's keys, since an item may have several. The trigger
    // below then stands for pressing it.
    ASSERT_TRUE(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    undo->trigger();  // Ctrl+Z
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undo->isEnabled());
    // The name moves with the step: after the undo it is Redo that says Fill, and Undo is plain
    // again.
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Fill"));
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Fill"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo"));
}

TEST_F(EditActionsTest, TheSelectionsItemsActOnlyWithASelection) {
    // Paste is not among them, because it depends on the clipboard and not on a selection.
    const char* const needSelection[] = {"CutItm", "CopyItm", "DeleteItm", "DeselectItm",
                                         "FillSelectionItm"};
    for (const char* name : needSelection) {
        EXPECT_FALSE(parts.Item(name)->isEnabled()) << name;
    }
    {
        const zmap::EditStep step(parts.document);
        parts.document.SetCell(0, 1, 5);
    }
    // The area takes in the cell (0, 1) set above, so the cut has a value to remove.
    parts.Select({0, 0, 1, 2});
    for (const char* name : needSelection) {
        EXPECT_TRUE(parts.Item(name)->isEnabled()) << name;
    }
    // The clipboard is shared by the whole process. Emptied here, it can enable Paste only through
    // the cut that follows.
    QApplication::clipboard()->clear();
    parts.Item("CutItm")->trigger();
    EXPECT_EQ(parts.document.Grid().Get(0, 1), zmap::kEmptyCell);
    EXPECT_TRUE(parts.Item("PasteItm")->isEnabled());  // the cut cells are on the clipboard
    parts.Item("DeselectItm")->trigger();
    EXPECT_FALSE(parts.state.selection.area.has_value());
    EXPECT_FALSE(parts.Item("CutItm")->isEnabled());
}

// Qt offers a key to the widget as a ShortcutOverride before it looks for a matching shortcut.
// Accepting that event makes the key arrive as a plain key press, so the map box can claim Esc
// while there is a brush and leave it to Deselect otherwise.
TEST_F(EditActionsTest, EscOverTheMapEndsTheBrushBeforeDeselectSeesIt) {
    QKeyEvent overrideEsc(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(parts.mapBox, &overrideEsc);
    EXPECT_FALSE(overrideEsc.isAccepted()) << "with nothing to end, Esc is Deselect's";

    ASSERT_TRUE(zmap::UseAsBrush(parts.state.tools, zmap::Block{1, 1, {5}}).Ok());
    // A new event, because the accepted flag stays with the event object and the first one has
    // already been answered.
    QKeyEvent overrideAgain(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(parts.mapBox, &overrideAgain);
    EXPECT_TRUE(overrideAgain.isAccepted());
    // sendEvent goes straight to the widget and Qt adds no press of its own, so the second half of
    // the key is sent by hand. The brush ends on this press.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(parts.mapBox, &press);
    EXPECT_FALSE(parts.state.tools.brush.has_value());
}

TEST(FileActionsTest, TheRecentListIsTheRememberedOneAndClearEmptiesIt) {
    Parts parts;
    zmap::FileHistory history;
    history.Remember("/maps/a.zmp");
    history.Remember("/maps/b.zmp");
    // Remember changes only the object in memory. It has to be stored for the menu to find the two
    // files.
    zmap::StoreFileHistory(history);
    zmap::FileActions file(&parts.menu, parts.document, parts.state, parts.platform,
                           parts.platform.options, &parts.window);
    // Stands for the user opening the menu, which is when the recent list is brought up to date.
    // It is sent again after the clearing for the same reason.
    emit parts.menu.aboutToShow();
    auto* recent = FindNamed<QMenu>(&parts.menu, "OpenRecentMenu");
    EXPECT_TRUE(recent->menuAction()->isEnabled());
    EXPECT_NE(FindNamed<QAction>(recent, "RecentItm_1"), nullptr);
    FindNamed<QAction>(recent, "ClearRecentItm")->trigger();
    emit parts.menu.aboutToShow();
    // Loaded afresh, so this checks the stored list and not just what the menu shows.
    EXPECT_TRUE(zmap::LoadFileHistory().Recent().empty());
    EXPECT_FALSE(recent->menuAction()->isEnabled());
}

// The same action runs twice, first without a path and then with one. Neither the recent list nor
// the kept options may change until a file has been written.
TEST(FileActionsTest, ASaveThatWroteTheMapRemembersItAndItsOptions) {
    Parts parts;
    zmap::test_support::TempFolder folder;
    zmap::FileActions file(&parts.menu, parts.document, parts.state, parts.platform,
                           parts.platform.options, &parts.window);
    parts.document.EditOption(zmap::MapOption::CalcName, "CASTLE", zmap::OptionEdit::ByUser);
    parts.Item("SaveAsItm")->trigger();  // the dialog was cancelled
    EXPECT_TRUE(parts.platform.options.kept.empty());
    EXPECT_TRUE(zmap::LoadFileHistory().Recent().empty());
    const std::string path = folder.File("saved.zmp");
    parts.platform.savePaths.push_back(path);
    parts.Item("SaveAsItm")->trigger();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(zmap::LoadFileHistory().Recent().front(), path);
    // Options are kept under the canonical path, not the path as typed. The assertion comes first
    // because at() throws when the key is missing.
    ASSERT_EQ(parts.platform.options.kept.count(zmap::CanonicalMapPath(path)), 1u);
    EXPECT_EQ(parts.platform.options.kept.at(zmap::CanonicalMapPath(path)).calcName, "CASTLE");
}

TEST(FileActionsTest, TheWindowTakesADragOfOneMapFileOnly) {
    Parts parts;
    zmap::FileActions file(&parts.menu, parts.document, parts.state, parts.platform,
                           parts.platform.options, &parts.window);
    // Sends a drag entering the window and tells whether it was taken as a copy. The data is a
    // local because the event only points to it and must not outlive it.
    const auto accepted = [&parts](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        // The drag offers both copy and move. The window has to settle on copy, since a drop
        // reported as a move lets the source remove its file.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&parts.window, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    };
    // These are only names: whether a drag is taken depends here on the number of addresses and on
    // the .zmp ending.
    const QUrl map = QUrl::fromLocalFile(QStringLiteral("/maps/a.zmp"));
    EXPECT_TRUE(accepted({map}));
    EXPECT_FALSE(accepted({map, QUrl::fromLocalFile(QStringLiteral("/maps/b.zmp"))}));
    EXPECT_FALSE(accepted({QUrl::fromLocalFile(QStringLiteral("/maps/a.txt"))}));
}

TEST(ToolsActionsTest, TheSubmenusCheckTheActiveToolAndTheZoom) {
    Parts parts;
    zmap::ToolsActions tools(&parts.menu, parts.document, parts.state, parts.platform, parts.mapBox,
                             &parts.window, parts.follow, [] {});
    EXPECT_TRUE(parts.Item("ToolBuildItm")->isChecked());
    {
        // The tool is changed in the state, not through the menu, so the check marks have to
        // follow a change made elsewhere. The rectangle item below tests the other direction, from
        // menu to state.
        const zmap::WindowState::Change change(parts.state);
        zmap::ChooseTool(parts.state.tools, zmap::Tool::Fill);
    }
    EXPECT_TRUE(parts.Item("ToolFillItm")->isChecked());
    EXPECT_FALSE(parts.Item("ToolBuildItm")->isChecked());
    // The letters belong to the map box alone.
    EXPECT_TRUE(parts.mapBox->actions().contains(parts.Item("ToolFillItm")));

    parts.Item("ToolRectangleItm")->trigger();
    EXPECT_EQ(parts.state.tools.currentTool, zmap::Tool::Rectangle);

    parts.Item("ZoomStdItm")->trigger();
    // The count runs from the start of the test: the two tool changes and the zoom together call
    // follow once.
    EXPECT_EQ(parts.followed, 1);
    emit parts.menu.aboutToShow();
    // Counted over the whole submenu, so a check mark left on the earlier zoom would fail as
    // surely as a missing one.
    int checked = 0;
    for (QAction* item : FindNamed<QMenu>(&parts.menu, "ZoomMenu")->actions()) {
        checked += item->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
}

TEST(ViewWindowsTest, TheGridSwitchIsTheStatesAndIsRememberedForTheNextRun) {
    Parts parts;
    {
        zmap::ViewWindows view(
            &parts.menu, {parts.document, parts.state, parts.pictures, parts.tabs, parts.platform},
            parts.background, &parts.window, parts.follow);
        parts.Item("ShowGridItm")->trigger();
        EXPECT_TRUE(parts.state.showGrid);
        // Stands for the end of the program's run, and comes while the object still exists. The
        // switch has to be in the settings after it.
        view.EndRun();
    }
    QMenu again;
    // A new state and a new menu, so the grid can be on only because the settings said so.
    zmap::WindowState state;
    zmap::ViewWindows view(&again,
                           {parts.document, state, parts.pictures, parts.tabs, parts.platform},
                           parts.background, &parts.window, parts.follow);
    EXPECT_TRUE(FindNamed<QAction>(&again, "ShowGridItm")->isChecked());
    EXPECT_TRUE(state.showGrid);
}

}  // namespace

namespace {

// The rows of the Keyboard Shortcuts window as "ITEM = KEYS".
QStringList ShortcutRows(const QWidget& window) {
    // Looked up at each call instead of kept, because the shortcuts window is filled anew every
    // time it is asked for.
    auto* shown = FindNamed<QWidget>(&window, "KeyboardShortcuts");
    auto* table = FindNamed<QTableWidget>(shown, "ShortcutsTable");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Column 0 holds the path through the menus and column 1 the keys.
        rows << table->item(row, 0)->text() + QStringLiteral(" = ") + table->item(row, 1)->text();
    }
    return rows;
}

TEST(HelpActionsTest, TheShortcutsWindowListsTheItemsKeysAsTheyAreNow) {
    Parts parts;
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    QAction* saveAs = file->addAction(QStringLiteral("S&ave As..."));
    // Two keys on one item share a row, joined by a comma: Ctrl+D, Ctrl+Shift+S.
    saveAs->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addAction(QStringLiteral("&Export To 89e"));  // no keys: not listed
    file->addSeparator();
    // A submenu adds its title to the path and the & marks are dropped, so &File, T&ool and &Build
    // give File ▸ Tool ▸ Build.
    QMenu* tool = file->addMenu(QStringLiteral("T&ool"));
    tool->addAction(QStringLiteral("&Build"))->setShortcut(QKeySequence(Qt::Key_B));
    QMenu* help = bar.addMenu(QStringLiteral("&Help"));
    // It gets the whole bar, because the list covers every menu and not just Help. Its own items
    // add no row to the two expected below.
    zmap::HelpActions actions(help, &bar, parts.platform, &parts.window);

    FindNamed<QAction>(help, "KeyboardShortcutsItm")->trigger();
    EXPECT_EQ(ShortcutRows(parts.window),
              QStringList({"File ▸ Save As... = Ctrl+D, Ctrl+Shift+S", "File ▸ Tool ▸ Build = B"}));
    // Built from the items each time: a key changed shows as it now is.
    saveAs->setShortcut(QKeySequence(Qt::Key_F12));
    FindNamed<QAction>(help, "KeyboardShortcutsItm")->trigger();
    EXPECT_EQ(ShortcutRows(parts.window).front(), QStringLiteral("File ▸ Save As... = F12"));
}

TEST(HelpActionsTest, AboutNamesTheVersionTheLicenceAndQt) {
    Parts parts;
    QMenuBar bar;
    QMenu* help = bar.addMenu(QStringLiteral("&Help"));
    zmap::HelpActions actions(help, &bar, parts.platform, &parts.window);
    FindNamed<QAction>(help, "AboutItm")->trigger();
    // The fake platform records the message instead of showing it, so the test does not wait for a
    // click. The size is asserted before the first message is read.
    ASSERT_EQ(parts.platform.messages.size(), 1u);
    const std::string& text = parts.platform.messages[0].text;
    EXPECT_EQ(parts.platform.messages[0].title, "About zmapedit");
    // qVersion() gives the Qt library in use at run time, which can differ from the one compiled
    // against.
    for (const std::string& part : {std::string("zmapedit ") + zmap::kVersion,
                                    std::string("MIT License"), std::string("Qt ") + qVersion()}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

}  // namespace
