// End-to-end tests of the main window: the real window with a scripted platform, driven with
// Qt Test's mouse helpers on its controls, checked through the editor state, the controls and
// the files written.
#include "qt/window/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editing/BuildTool.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "model/TileCatalogue.h"
#include "qt/dialogs/BuilderDialog.h"
#include "qt/dialogs/ConvertDialog.h"
#include "qt/panels/PaletteLayout.h"
#include "qt/panels/SelectionRing.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/OptionEdits.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "view/Highlight.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::ScrollBarOf;
using zmap::test_support::ToolsOf;
using zmap::test_support::ViewOf;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zmap-mainwindow-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        platform.programFolder = folder.string();
        platform.privateFolder = (folder / "cache").string();
        std::filesystem::create_directories(platform.privateFolder);
        zmap::test_support::UseIsolatedSettings();
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(folder);
    }

    zmap::Document& document() { return DocumentOf(*window); }
    const zmap::ViewState& view() { return ViewOf(*window); }
    const zmap::ToolState& tools() { return ToolsOf(*window); }
    const zmap::ScrollBarState& bars() { return ScrollBarOf(*window); }
    const zmap::MapOptions& options() { return DocumentOf(*window).Options(); }

    template <typename W = QWidget>
    W* Find(const char* name) {
        return zmap::test_support::FindNamed<W>(window.get(), name);
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    QWidget* MapBox() { return Find("MapBox"); }
    QWidget* Tile(int slot) {
        return Find(QStringLiteral("Tile_%1").arg(slot).toLatin1().constData());
    }

    static QPoint Cell(int column, int row) { return zmap::test_support::MapCell(column, row); }
    void MoveWith(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        zmap::test_support::SendMove(MapBox(), at, buttons, modifiers);
    }

    void OpenToolsMenu() { emit Find<QMenu>("ToolsMenu")->aboutToShow(); }

    QString Title() const { return window->windowTitle(); }

    std::filesystem::path folder;
    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(MainWindowTest, StartsUntitledWithSlotZeroSelectedAndTheHighlightMoving) {
    EXPECT_EQ(Title(), QString::fromStdString(zmap::ProgramCaption()) + " [Untitled]");
    EXPECT_EQ(Find<QLabel>("Lbl_Map")->text(), QStringLiteral(" Map: (100%)"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* timer = Find<QTimer>("Tmr_Draw");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 16);

    EXPECT_EQ(Tile(0)->size(), QSize(18, 18));
    EXPECT_EQ(Find("Sel")->geometry(), QRect(14, 38, 22, 22));
    EXPECT_TRUE(Find("Sel")->isVisible());
    // The ring leaves its start-up red for the highlight's fade at the timer's first step (it
    // may have stepped more often by then, so only the fade's shape is certain).
    auto* sel = static_cast<zmap::SelectionRing*>(Find("Sel"));
    EXPECT_TRUE(QTest::qWaitFor([sel] { return sel->colour() != QColor(Qt::red); }));
    const QColor ring = sel->colour();
    EXPECT_EQ(ring.green(), 50);
    EXPECT_GE(ring.red() + ring.blue(), 255);  // 255 towards red, 256 on the way back
    EXPECT_LE(ring.red() + ring.blue(), 256);
    EXPECT_FALSE(Find("Lbl_AppearanceWarning")->isVisible());
}

TEST_F(MainWindowTest, TheCommandLineMapIsLoadedAtStartOrGivesTheLoadError) {
    document().SetCell(15, 500, 3);
    platform.savePaths.push_back((folder / "castle").string());
    Item("SaveAsItm")->trigger();
    window.reset();

    // A path still in the double quotes it was given in.
    zmap::test_support::FakePlatform fresh;
    window =
        std::make_unique<zmap::MainWindow>(fresh, "\"" + (folder / "castle.zmp").string() + "\"");
    EXPECT_TRUE(fresh.messages.empty());
    EXPECT_TRUE(Title().endsWith(QStringLiteral("[castle]")));
    EXPECT_EQ(document().Grid().Get(15, 500), 3);
    EXPECT_FALSE(document().IsDirty());

    window.reset();
    window = std::make_unique<zmap::MainWindow>(fresh, (folder / "missing.zmp").string());
    EXPECT_EQ(fresh.messages.size(), 1u);
    EXPECT_TRUE(Title().endsWith(QStringLiteral("[Untitled]")));
    EXPECT_EQ(document().Grid().Get(15, 500), -1);
    window.reset();  // before the platform it uses goes
}

TEST_F(MainWindowTest, PaletteClickThenMapClickPlacesThePiece) {
    QTest::mouseClick(Tile(5), Qt::LeftButton);
    QTest::mouseClick(Tile(9), Qt::LeftButton);
    EXPECT_EQ(tools().selectedSlot, 9);
    EXPECT_EQ(Tile(5)->size(), QSize(16, 16));
    EXPECT_EQ(Tile(9)->size(), QSize(18, 18));
    // Sel sticks out 2 pixels around slot 9's bordered box, behind it.
    QWidget* sel = Find("Sel");
    EXPECT_EQ(sel->geometry(), QRect(62, 62, 22, 22));
    const QObjectList& order = sel->parentWidget()->children();
    EXPECT_LT(order.indexOf(sel), order.indexOf(Tile(9)));

    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(3, 4));
    EXPECT_EQ(document().Grid().Get(4, 3), 9);
    EXPECT_TRUE(Title().endsWith(QStringLiteral("[Untitled]*")));
    EXPECT_EQ(Find<QLabel>("Lbl_XYPos")->text(), QStringLiteral("3, 4"));
    EXPECT_EQ(Find<QLabel>("Lbl_Status")->text().toStdString(), zmap::kMapHint);

    // A slot of the other panel takes Sel with it; the " W" caption picks the white piece.
    QTest::mouseClick(Tile(57), Qt::LeftButton);
    EXPECT_EQ(sel->parentWidget(), Find("Frm_Enemies"));
    QTest::mouseClick(Find("Lbl_WHITE"), Qt::LeftButton);
    EXPECT_EQ(tools().selectedSlot, 83);
    EXPECT_EQ(sel->parentWidget(), Find("Frm_Pieces"));
    // A slot without a tile code cannot be picked.
    QTest::mouseClick(Tile(79), Qt::LeftButton);
    EXPECT_EQ(tools().selectedSlot, 83);
}

TEST_F(MainWindowTest, RightDragErasesEveryCellOnItsWay) {
    for (int column = 0; column < 6; ++column) {
        document().SetCell(2, column, 0);
    }
    QTest::mousePress(MapBox(), Qt::RightButton, Qt::NoModifier, Cell(1, 2));
    QTest::mouseMove(MapBox(), Cell(2, 2));
    QTest::mouseMove(MapBox(), Cell(3, 2));
    QTest::mouseRelease(MapBox(), Qt::RightButton, Qt::NoModifier, Cell(4, 2));
    const std::vector<int16_t> expected = {0, -1, -1, -1, -1, 0};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(document().Grid().Get(2, column), expected[column]) << column;
    }
    EXPECT_TRUE(document().IsDirty());
}

TEST_F(MainWindowTest, ShiftAlonePaintsWithoutAButtonAndCtrlShiftDoesNot) {
    MoveWith(Cell(0, 0), Qt::NoButton, Qt::ShiftModifier);
    MoveWith(Cell(1, 0), Qt::NoButton, Qt::ShiftModifier);
    MoveWith(Cell(2, 0), Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier);
    MoveWith(Cell(3, 0), Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(document().Grid().Get(0, 0), 0);
    EXPECT_EQ(document().Grid().Get(0, 1), 0);
    EXPECT_EQ(document().Grid().Get(0, 2), -1);
    EXPECT_EQ(document().Grid().Get(0, 3), -1);
}

TEST_F(MainWindowTest, UndoAndRedoStepThroughWholeGestures) {
    // Shortcuts answer in the active window. A click on the map takes the focus from a text
    // box, so the keys then undo map edits, not the box's typing.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Find("Txt_Time")->setFocus();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
    };
    EXPECT_FALSE(Item("UndoItm")->isEnabled());
    EXPECT_FALSE(Item("RedoItm")->isEnabled());

    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(3, 4));
    EXPECT_EQ(QApplication::focusWidget(), MapBox());
    EXPECT_TRUE(Item("UndoItm")->isEnabled());
    document().MarkClean();  // as if just saved: undoing is a change again
    press(Qt::Key_Z);
    EXPECT_EQ(document().Grid(), zmap::Map{});
    EXPECT_TRUE(document().IsDirty());
    EXPECT_FALSE(Item("UndoItm")->isEnabled());
    EXPECT_TRUE(Item("RedoItm")->isEnabled());
    press(Qt::Key_Y);
    EXPECT_EQ(document().Grid().Get(4, 3), 0);
    const zmap::Map placed = document().Grid();

    // A Shift stroke goes on across moves while Shift is held, and undoes as one step.
    MoveWith(Cell(0, 0), Qt::NoButton, Qt::ShiftModifier);
    MoveWith(Cell(1, 0), Qt::NoButton, Qt::ShiftModifier);
    // So does a right drag, recorded at its release.
    QTest::mousePress(MapBox(), Qt::RightButton, Qt::NoModifier, Cell(0, 0));
    QTest::mouseMove(MapBox(), Cell(1, 0));
    QTest::mouseRelease(MapBox(), Qt::RightButton, Qt::NoModifier, Cell(1, 0));
    EXPECT_EQ(document().Grid(), placed);
    Item("UndoItm")->trigger();
    EXPECT_EQ(document().Grid().Get(0, 0), 0);
    EXPECT_EQ(document().Grid().Get(0, 1), 0);
    Item("UndoItm")->trigger();
    EXPECT_EQ(document().Grid(), placed);

    // New empties the grid as one step.
    platform.answers.push_back(zmap::MessageAnswer::Yes);
    Item("NewItm")->trigger();
    EXPECT_EQ(document().Grid(), zmap::Map{});
    EXPECT_FALSE(Item("RedoItm")->isEnabled());
    Item("UndoItm")->trigger();
    EXPECT_EQ(document().Grid(), placed);

    // Opening another map starts its history afresh.
    platform.savePaths.push_back((folder / "other").string());
    Item("SaveAsItm")->trigger();
    platform.openPaths.push_back((folder / "other.zmp").string());
    Item("OpenItm")->trigger();
    EXPECT_EQ(document().Grid(), placed);
    EXPECT_FALSE(Item("UndoItm")->isEnabled());
    press(Qt::Key_Z);
    EXPECT_EQ(document().Grid(), placed);
    EXPECT_FALSE(document().IsDirty());
}

TEST_F(MainWindowTest, WheelScrollsAcrossOrDownAndZoomsWithCtrl) {
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(Cell(2, 3));
        QWheelEvent event(at, MapBox()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(MapBox(), &event);
    };
    wheel({0, -120}, Qt::NoModifier);  // towards the user: to the right
    EXPECT_EQ(view().scrollX, 3);
    // The pointer now lies over another column of the map.
    EXPECT_EQ(Find<QLabel>("Lbl_XYPos")->text(), QStringLiteral("5, 3"));
    wheel({0, -60}, Qt::NoModifier);
    EXPECT_EQ(view().scrollX, 3);
    wheel({0, -60}, Qt::NoModifier);
    EXPECT_EQ(view().scrollX, 6);
    wheel({0, 360}, Qt::NoModifier);
    EXPECT_EQ(view().scrollX, 0);

    // Shift scrolls down, whether the system sends its turn upright or sideways, and paints
    // nothing; Ctrl zooms and starts no pan.
    wheel({0, -120}, Qt::ShiftModifier);
    wheel({-120, 0}, Qt::ShiftModifier);
    EXPECT_EQ(view().scrollY, 16);
    EXPECT_EQ(view().scrollX, 0);
    wheel({0, 240}, Qt::ControlModifier);
    EXPECT_EQ(view().zoomSize, 32) << "two standard zooms up";
    EXPECT_FALSE(bars().horizontalDragging || bars().verticalDragging);
    EXPECT_EQ(document().Grid(), zmap::Map{});
    EXPECT_FALSE(document().IsDirty());
}

TEST_F(MainWindowTest, ToolButtonsSwitchModesAndZoom) {
    QTest::mouseClick(Find("Tool_2"), Qt::LeftButton);
    EXPECT_EQ(view().zoomSize, 17);
    QTest::mouseClick(Find("Tool_3"), Qt::LeftButton, Qt::ShiftModifier);  // four steps
    EXPECT_EQ(view().zoomSize, 13);
    EXPECT_EQ(Find<QLabel>("Lbl_Map")->text(), QStringLiteral(" Map: (81.25%)"));

    // A press shows the pressed face, the release the released one again.
    auto* tool = Find<QLabel>("Tool_1");
    const QImage released = tool->pixmap().toImage();
    const QPoint ringBeforeEdit = Find("Sel")->pos();
    QTest::mousePress(tool, Qt::LeftButton);
    EXPECT_NE(tool->pixmap().toImage(), released);
    QTest::mouseRelease(tool, Qt::LeftButton);
    EXPECT_EQ(tool->pixmap().toImage(), released);

    // Edit mode: no slot bordered, Sel hidden, crosshair on the map.
    EXPECT_EQ(tools().currentTool, zmap::Tool::Edit);
    EXPECT_FALSE(Find("Sel")->isVisible());
    EXPECT_EQ(Tile(0)->size(), QSize(16, 16));
    EXPECT_EQ(MapBox()->cursor().shape(), Qt::CrossCursor);

    // Build mode again: the piece chosen before edit mode is chosen again, bordered as before.
    QTest::mouseClick(Find("Tool_0"), Qt::LeftButton);
    EXPECT_EQ(MapBox()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(tools().selectedSlot, 0);
    EXPECT_EQ(Find("Sel")->pos(), ringBeforeEdit);
    QTest::mouseClick(Tile(5), Qt::LeftButton);
    EXPECT_EQ(tools().selectedSlot, 5);
    EXPECT_EQ(Find("Sel")->pos(), QPoint(230, 38));
}

TEST_F(MainWindowTest, MenusReadInTheirOrderWithCaptionsAndShortcuts) {
    struct Entry {
        const char* name;  // "" for a separator; a submenu by its menu's name
        const char* caption;
        const char* shortcut;
        bool visible;
    };
    const auto check = [&](const char* menuName, const std::vector<Entry>& expected) {
        const QList<QAction*> actions = Find<QMenu>(menuName)->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << menuName;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Entry& want = expected[i];
            QAction* got = actions[static_cast<qsizetype>(i)];
            SCOPED_TRACE(std::string(menuName) + " item " + std::to_string(i));
            EXPECT_EQ(got->isSeparator(), *want.name == '\0');
            EXPECT_EQ(got->isVisible(), want.visible);
            if (!got->isSeparator()) {
                const QObject* named =
                    got->menu() != nullptr ? static_cast<QObject*>(got->menu()) : got;
                EXPECT_EQ(named->objectName().toStdString(), want.name);
                EXPECT_EQ(got->text().toStdString(), want.caption);
                EXPECT_EQ(got->shortcut().toString().toStdString(), want.shortcut);
            }
        }
    };
    check("FileMenu", {{"NewItm", "&New", "Ctrl+N", true},
                       {"OpenItm", "&Open", "Ctrl+O", true},
                       {"OpenRecentMenu", "Open &Recent", "", true},
                       {"", "", "", true},
                       {"SaveItm", "&Save", "Ctrl+S", true},
                       {"SaveAsItm", "S&ave As...", "Ctrl+D", true},
                       {"", "", "", true},
                       {"ExportItm", "&Export To 89e", "", true},
                       {"", "", "", true},
                       {"ImportTiledItm", "&Import Tiled Map...", "", true},
                       {"ExportTiledItm", "Export &Tiled Map...", "", true},
                       {"ExportImageItm", "Export As I&mage...", "Ctrl+Shift+E", true},
                       {"", "", "", true},
                       {"ExitItm", "E&xit", "Ctrl+Q", true}});
    check("EditMenu", {{"UndoItm", "&Undo", "Ctrl+Z", true},
                       {"RedoItm", "&Redo", "Ctrl+Y", true},
                       {"", "", "", true},
                       {"CutItm", "Cu&t", "Ctrl+X", true},
                       {"CopyItm", "&Copy", "Ctrl+C", true},
                       {"PasteItm", "&Paste", "Ctrl+V", true},
                       {"DeleteItm", "&Delete", "Del", true},
                       {"", "", "", true},
                       {"SelectAllItm", "Select &All", "Ctrl+A", true},
                       {"DeselectItm", "D&eselect", "Esc", true},
                       {"", "", "", true},
                       {"ReplaceTilesItm", "Replace Tiles…", "Ctrl+H", true},
                       {"FillSelectionItm", "Fill Selection", "Ctrl+Shift+F", true},
                       {"", "", "", true},
                       {"InsertColumnsItm", "&Insert Columns…", "Ctrl+Shift+I", true},
                       {"DeleteColumnsItm", "Delete Co&lumns…", "Ctrl+Shift+D", true},
                       {"", "", "", true},
                       {"UseBrushItm", "Use Clipboard As &Brush", "Ctrl+B", true},
                       {"SavePrefabItm", "&Save Selection As Prefab…", "", true},
                       {"FindPieceItm", "&Find Piece…", "Ctrl+F", true},
                       {"FindNextItm", "Find &Next", "F3", true},
                       {"FindPreviousItm", "Find Pre&vious", "Shift+F3", true}});
    check("ViewMenu", {{"LevelOverviewItm", "&Level Overview", "Ctrl+L", true},
                       {"ShowGridItm", "Show &Grid", "Ctrl+G", true},
                       {"FitRowsItm", "Fit &Rows", "Ctrl+9", true},
                       {"GoToColumnItm", "Go To Col&umn…", "Ctrl+J", true},
                       {"FullScreenItm", "&Full Screen", "F11", true},
                       {"CalcScreenItm", "&Calculator Screen", "Ctrl+K", true},
                       {"PrefabsItm", "&Prefabs", "", true}});
    check("ToolsMenu", {{"ToolMenu", "T&ool", "", true},
                        {"", "", "", true},
                        {"BuildGroundItm", "Build &Ground", "", true},
                        {"BuildCeilingItm", "Build &Ceiling", "", true},
                        {"", "", "", true},
                        {"ZoomStdItm", "&Zoom Standard", "", true},
                        {"ZoomMenu", "Zoom", "", true},
                        {"", "", "", true},
                        {"CheckGreysItm", "Check G&reys", "", true},
                        {"BuildMatrixCodeItm", "Build &Matrix Code", "", true},
                        {"", "", "", false},
                        {"ConvertItm", "&Convert KT 1.2 Map...", "", false}});
    check("ToolMenu", {{"ToolBuildItm", "&Build", "B", true},
                       {"ToolEditItm", "&Edit", "E", true},
                       {"ToolFillItm", "&Fill", "F", true},
                       {"ToolRectangleItm", "&Rectangle", "R", true},
                       {"ToolRunItm", "R&un", "U", true},
                       {"ToolCaptureItm", "&Capture Brush", "C", true}});
    check("HelpMenu", {{"KeyboardShortcutsItm", "&Keyboard Shortcuts", "", true},
                       {"AboutItm", "&About", "", true}});

    // Edit and View sit between File and Tools, Help comes last, each with its mnemonic; every
    // key of an item works.
    QStringList bar;
    for (QAction* menu : window->menuBar()->actions()) {
        bar << menu->menu()->objectName() + QLatin1Char(' ') + menu->text();
    }
    EXPECT_EQ(bar, QStringList({"FileMenu &File", "EditMenu &Edit", "ViewMenu &View",
                                "ToolsMenu &Tools", "HelpMenu &Help"}));
    EXPECT_EQ(Item("SaveAsItm")->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_D),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
    EXPECT_TRUE(
        Item("RedoItm")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_TRUE(Item("UndoItm")->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
    EXPECT_TRUE(Item("RedoItm")->shortcuts().contains(QKeySequence(QKeySequence::Redo)));
    EXPECT_TRUE(Item("DeleteItm")->shortcuts().contains(QKeySequence(Qt::Key_Backspace)));
}

TEST_F(MainWindowTest, EveryShortcutTriggersItsItem) {
    // Exit's Ctrl+Q asks about the unsaved change, and the question's Cancel keeps the window.
    zmap::test_support::TouchOptionList(document());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    MapBox()->setFocus();
    for (QAction* item : window->findChildren<QAction*>()) {
        if (item->shortcut().isEmpty() || !item->isEnabled()) {
            continue;
        }
        SCOPED_TRACE(item->objectName().toStdString());
        QSignalSpy triggered(item, &QAction::triggered);
        for (const QKeySequence& keys : item->shortcuts()) {
            QTest::keySequence(window.get(), keys);
        }
        EXPECT_EQ(triggered.count(), item->shortcuts().size());
        platform.messages.clear();
        // What an item opened (a dialog, a tool window) goes again, so the next keys reach the
        // main window.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible()) {
                top->close();
            }
        }
        window->activateWindow();
        MapBox()->setFocus();
    }
}

TEST_F(MainWindowTest, ZoomMenuSetsTheZoomAndOpeningTheMenuMarksIt) {
    Item("Zoom200Itm")->trigger();
    EXPECT_EQ(view().zoomSize, 32);
    OpenToolsMenu();
    for (const char* name : {"Zoom25Itm", "Zoom100Itm", "Zoom400Itm", "ZoomOtherItm"}) {
        EXPECT_FALSE(Item(name)->isChecked()) << name;
    }
    EXPECT_TRUE(Item("Zoom200Itm")->isChecked());
    EXPECT_EQ(Item("ZoomOtherItm")->text(), QStringLiteral("&Other..."));

    platform.typedTexts.push_back("110");
    Item("ZoomOtherItm")->trigger();
    EXPECT_EQ(view().zoomSize, 18);
    OpenToolsMenu();
    EXPECT_FALSE(Item("Zoom200Itm")->isChecked());
    EXPECT_TRUE(Item("ZoomOtherItm")->isChecked());
    EXPECT_EQ(Item("ZoomOtherItm")->text(), QStringLiteral("&Other... (112.5)"));

    Item("ZoomStdItm")->trigger();
    EXPECT_EQ(view().zoomSize, 16);
    OpenToolsMenu();
    EXPECT_TRUE(Item("Zoom100Itm")->isChecked());
    EXPECT_FALSE(Item("ZoomStdItm")->isChecked());
}

TEST_F(MainWindowTest, SaveAndExportWriteTheirFiles) {
    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(0, 15));
    platform.savePaths.push_back((folder / "level").string());
    Item("SaveItm")->trigger();
    const std::string saved = ReadAll(folder / "level.zmp");
    EXPECT_EQ(saved.rfind("\"char Map[16][501]=", 0), 0u) << saved.substr(0, 40);
    EXPECT_FALSE(document().IsDirty());
    // The title names the file just written, which the next Save writes again.
    EXPECT_TRUE(Title().endsWith(QStringLiteral("[level]"))) << Title().toStdString();

    Find<QLineEdit>("Txt_MapName")->setText(QStringLiteral("ab"));
    platform.savePaths.push_back((folder / "level").string());
    Item("ExportItm")->trigger();
    const std::string exported = ReadAll(folder / "level.89e");
    ASSERT_EQ(exported.size(), 8106u);
    EXPECT_EQ(exported.substr(64, 8), std::string("ab\0\0\0\0\0\0", 8));
    EXPECT_EQ(exported[88 + 15 * 501], 1);  // slot 0, code 0, in row 15 column 0

    // Build Matrix Code writes the scratch file in the private folder and shows it.
    Item("BuildMatrixCodeItm")->trigger();
    ASSERT_EQ(platform.viewedFiles.size(), 1u);
    EXPECT_EQ(ReadAll(platform.viewedFiles[0]).rfind("char Map[16][501]=", 0), 0u);
}

TEST_F(MainWindowTest, OptionsPanelFeedsTheViewAndTheDocument) {
    auto* background = Find<QComboBox>("Drop_MapBGColor");
    background->setCurrentIndex(3);
    emit background->activated(3);
    EXPECT_TRUE(document().IsDirty());
    EXPECT_EQ(options().background, "Black");
    EXPECT_TRUE(Find("Lbl_AppearanceWarning")->isVisible());

    document().MarkClean();
    QTest::keyClicks(Find("Txt_Time"), "250");
    EXPECT_FALSE(document().IsDirty());
    auto* name = Find<QLineEdit>("Txt_MapName");
    name->clear();
    QTest::keyClicks(name, "longername");
    EXPECT_EQ(options().calcName, "longerna");
    QTest::keyClicks(background->lineEdit(), "x");
    EXPECT_TRUE(document().IsDirty());
    EXPECT_EQ(Find<QComboBox>("Drop_MapType")->currentText(), QStringLiteral("Normal"));
}

// Only the user's typing, choosing or scrolling changes the map; the lists neither complete,
// nor match regardless of case, nor take in what was typed.
TEST_F(MainWindowTest, OptionListsKeepTheTypedTextAndTheirFourItems) {
    for (const char* name : {"Drop_MapBGColor", "Drop_MapType"}) {
        SCOPED_TRACE(name);
        auto* list = Find<QComboBox>(name);
        QLineEdit* edit = list->lineEdit();
        const QString first = list->itemText(0);
        const QString last = list->itemText(3);

        // Enter and the end of editing on the unchanged text, then on an item's exact name.
        document().MarkClean();
        QTest::keyClick(edit, Qt::Key_Return);
        emit edit->editingFinished();
        EXPECT_FALSE(document().IsDirty());
        edit->setText(last);  // as if typed and then saved
        document().MarkClean();
        emit edit->editingFinished();
        QTest::keyClick(edit, Qt::Key_Enter);
        EXPECT_FALSE(document().IsDirty());

        // No completion: the first letter of an item stays one letter.
        edit->clear();
        QTest::keyClicks(edit, last.left(1));
        EXPECT_EQ(list->currentText(), last.left(1));
        EXPECT_TRUE(document().IsDirty());

        // Neither the wrong letter case nor a new word becomes an item, or is added as one.
        for (const QString& typed : {first.toLower(), QStringLiteral("Purple")}) {
            edit->clear();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            emit edit->editingFinished();
            EXPECT_EQ(list->currentText(), typed);
            EXPECT_EQ(list->count(), 4);
        }
    }
    EXPECT_EQ(options().background, "Purple");
}

TEST_F(MainWindowTest, SideButtonsPlaceNothingOnTheMap) {
    for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
        QTest::mouseClick(MapBox(), button, Qt::NoModifier, Cell(3, 4));
    }
    EXPECT_EQ(document().Grid(), zmap::Map{});
    EXPECT_FALSE(document().IsDirty());
    EXPECT_FALSE(Item("UndoItm")->isEnabled());
}

TEST_F(MainWindowTest, TheTitleShowsAMapNamedStarAsItIs) {
    document().SetName("*");
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(),
              QString::fromStdString(zmap::ProgramCaption()) + " [*]");
    zmap::test_support::TouchOptionList(document());
    EXPECT_EQ(window->windowHandle()->title(),
              QString::fromStdString(zmap::ProgramCaption()) + " [*]*");
}

TEST_F(MainWindowTest, HoverHintsGoToTheStatusLine) {
    auto* status = Find<QLabel>("Lbl_Status");
    QTest::mouseMove(Find("Tool_1"), QPoint(10, 10));
    EXPECT_EQ(status->text(), QStringLiteral("Edit Mode: Select, Move, & Mass Modify Tiles"));
    QTest::mouseMove(Tile(3), QPoint(5, 5));
    EXPECT_EQ(status->text(), QStringLiteral("Click To Select This Tile"));
    // A heading inside a panel leaves the line alone; the panel's bare area clears it.
    QTest::mouseMove(Find("Frm_Pieces"), QPoint(20, 28));
    EXPECT_EQ(status->text(), QStringLiteral("Click To Select This Tile"));
    QTest::mouseMove(Find("Txt_MapName"), QPoint(5, 5));
    EXPECT_EQ(status->text(), QStringLiteral("Set The On-calc Variable Name"));
    QTest::mouseMove(Find("Frm_Pieces"), QPoint(330, 240));
    EXPECT_EQ(status->text(), QString());
}

TEST_F(MainWindowTest, BuildersOpenFromTheMenuModalOnceEachAndFillTheirStrips) {
    const auto open = [&](const char* item, const char* dialogName) -> zmap::BuilderDialog* {
        Item(item)->trigger();
        Item(item)->trigger();  // a second use brings the open one forward
        const QList<zmap::BuilderDialog*> dialogs =
            window->findChildren<zmap::BuilderDialog*>(QString::fromLatin1(dialogName));
        if (dialogs.size() != 1) {
            ADD_FAILURE() << dialogName << " open " << dialogs.size() << " times";
            return nullptr;
        }
        EXPECT_TRUE(dialogs[0]->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), dialogs[0]) << "modal to the main window";
        return dialogs[0];
    };
    const auto build = [&](zmap::BuilderDialog* builder, int height) {
        auto* scroll = builder->findChild<QScrollBar*>(QStringLiteral("Scroll_Height"));
        scroll->setValue(height);
        QTest::keyClick(scroll, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QTest::mouseClick(Tile(7), Qt::LeftButton);
    zmap::BuilderDialog* ground = open("BuildGroundItm", "Form_BuildGround");
    ASSERT_NE(ground, nullptr);
    build(ground, 10);
    QTest::mouseClick(Tile(8), Qt::LeftButton);
    zmap::BuilderDialog* ceiling = open("BuildCeilingItm", "Form_BuildCeiling");
    ASSERT_NE(ceiling, nullptr);
    build(ceiling, 10);
    EXPECT_TRUE(window->findChildren<zmap::BuilderDialog*>().isEmpty());
    for (int column : {0, 250, 500}) {
        EXPECT_EQ(document().Grid().Get(0, column), 8);   // the ceiling, rows 0..9
        EXPECT_EQ(document().Grid().Get(5, column), 8);   // over the ground's top rows
        EXPECT_EQ(document().Grid().Get(10, column), 7);  // the ground, rows 6..15
        EXPECT_EQ(document().Grid().Get(15, column), 7);
    }
    EXPECT_TRUE(document().IsDirty());

    // The hidden converter item opens its window the same way.
    Item("ConvertItm")->trigger();
    Item("ConvertItm")->trigger();
    const QList<zmap::ConvertDialog*> converters = window->findChildren<zmap::ConvertDialog*>();
    ASSERT_EQ(converters.size(), 1);
    EXPECT_EQ(converters[0]->objectName(), QStringLiteral("Form_Convert"));
    EXPECT_TRUE(converters[0]->isVisible());
}

TEST_F(MainWindowTest, ClosingAsksBeforeLosingWorkThenRemovesTheScratchFile) {
    Item("BuildMatrixCodeItm")->trigger();
    ASSERT_EQ(platform.viewedFiles.size(), 1u);
    zmap::test_support::TouchOptionList(document());
    platform.answers.push_back(zmap::MessageAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(platform.deletedFiles.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].buttons, zmap::MessageButtons::SaveDiscardCancel);

    platform.answers.push_back(zmap::MessageAnswer::Discard);
    Item("ExitItm")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(platform.deletedFiles, platform.viewedFiles);
    EXPECT_FALSE(Find<QTimer>("Tmr_Draw")->isActive());
}

// The highlight's timer runs only while the ring shows and moves: not while the window is in
// the background, minimised or hidden, where the ring keeps its colour, and not in edit mode,
// where the ring is hidden.
TEST_F(MainWindowTest, TheHighlightRestsInTheBackgroundMinimisedHiddenOrInEditMode) {
    auto* timer = Find<QTimer>("Tmr_Draw");
    auto* sel = static_cast<zmap::SelectionRing*>(Find("Sel"));
    QWidget other;
    other.show();
    const auto activate = [](QWidget* widget) {
        widget->activateWindow();
        return QTest::qWaitFor([widget] { return widget->isActiveWindow(); });
    };
    ASSERT_TRUE(activate(window.get()));
    EXPECT_TRUE(timer->isActive());

    ASSERT_TRUE(activate(&other));
    EXPECT_FALSE(timer->isActive());
    const QColor inBackground = sel->colour();
    QTest::qWait(3 * zmap::kHighlightStepMs);
    EXPECT_EQ(sel->colour(), inBackground) << "steady in the background";
    ASSERT_TRUE(activate(window.get()));
    EXPECT_TRUE(timer->isActive());

    window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(timer->isActive());
    window->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(timer->isActive());
    window->hide();
    EXPECT_FALSE(timer->isActive());
    window->show();
    // The offscreen platform gives a window shown again the focus only after another had it.
    ASSERT_TRUE(activate(&other));
    EXPECT_FALSE(timer->isActive());
    ASSERT_TRUE(activate(window.get()));
    EXPECT_TRUE(timer->isActive());

    QTest::mouseClick(Find("Tool_1"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(sel->isVisible());
    const QColor resting = sel->colour();
    QTest::qWait(3 * zmap::kHighlightStepMs);
    EXPECT_EQ(sel->colour(), resting);

    // Back in build mode the ring shows at once around the piece chosen before edit mode, and
    // moves again.
    QTest::mouseClick(Find("Tool_0"), Qt::LeftButton);
    EXPECT_TRUE(sel->isVisible());
    EXPECT_TRUE(timer->isActive()) << "the piece chosen before edit mode";
    EXPECT_EQ(sel->colour(), resting) << "the colour goes on from where it rested";
}

// Every named control at its designed place (relative to its parent) and size; a width of 0
// means the design gives only the place.
TEST_F(MainWindowTest, ControlsLieInsideTheirFramesWithoutOverlapping) {
    // The frames and the map box at their places in the client area.
    const struct {
        const char* name;
        QRect geometry;
    } kFrames[] = {
        {"MapBox", {96, 16, 649, 280}},         {"Frm_Pieces", {8, 304, 345, 249}},
        {"Frm_Enemies", {360, 304, 185, 249}},  {"Frm_Tools", {8, 176, 81, 121}},
        {"StatusBar", {0, 560, 753, 20}},       {"Frm_Options", {8, 10, 81, 161}},
        {"Frm_WarpVine", {552, 304, 193, 249}},
    };
    for (const auto& frame : kFrames) {
        QWidget* widget = Find(frame.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QStringLiteral("Client")) << frame.name;
        EXPECT_EQ(widget->geometry(), frame.geometry) << frame.name;
    }

    // Every named control lies inside its parent, and no two of a parent's visible controls
    // overlap, apart from the designed layers: " W" over the white slot, the ring behind
    // the selected slot and the marker around the active tool.
    const QWidget* client = Find("Client");
    for (const QWidget* parent : client->findChildren<QWidget*>()) {
        const QList<QWidget*> children =
            parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        std::vector<const QWidget*> controls;
        for (const QWidget* child : children) {
            if (child->objectName().isEmpty() || child->isHidden() || child->isWindow()) {
                continue;  // Qt's own parts (a list's line edit) and what is out of sight
            }
            const QString name = child->objectName();
            if (name == QStringLiteral("Sel")) {
                continue;
            }
            EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(child->geometry()))
                << name.toStdString() << " outside " << parent->objectName().toStdString();
            controls.push_back(child);
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const QString first = controls[a]->objectName();
                const QString second = controls[b]->objectName();
                const auto either = [&](const char* one, const char* other) {
                    return (first == QLatin1String(one) && second == QLatin1String(other)) ||
                           (first == QLatin1String(other) && second == QLatin1String(one));
                };
                const bool designed = either("Lbl_WHITE", "Tile_83") ||
                                      either("Frm_ActiveTool", "Tool_0") ||
                                      either("Frm_ActiveTool", "Tool_1");
                // A caption's box ends below its text's baseline, by the face's descent; that part
                // may touch the control under it.
                const QRect overlap = controls[a]->geometry() & controls[b]->geometry();
                const auto* label = qobject_cast<const QLabel*>(controls[a]);
                const bool captionDescent = label != nullptr &&
                                            label->frameShape() == QFrame::NoFrame &&
                                            overlap.height() <= label->fontMetrics().descent() &&
                                            overlap.top() > controls[a]->geometry().top();
                if (!designed && !captionDescent) {
                    EXPECT_TRUE(overlap.isEmpty())
                        << first.toStdString() << " overlaps " << second.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(window->centralWidget()->size(), QSize(754, 580));
    EXPECT_EQ(window->minimumSize(), window->size());  // the default size is the smallest
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // The palette slots at their catalogue places in their panels, slot 0 bordered.
    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        QWidget* tile = Tile(slot);
        const zmap::PaletteBox box = zmap::SlotBox(slot, slot == 0);
        const zmap::PanelPlace& panel =
            zmap::PanelPlaces()[zmap::SlotPlaces()[slot].panel == zmap::Panel::Pieces ? 0 : 1];
        EXPECT_EQ(tile->parentWidget()->objectName().toStdString(), panel.objectName) << slot;
        EXPECT_EQ(tile->geometry(), QRect(box.x, box.y, box.width, box.height)) << slot;
        EXPECT_EQ(tile->property("index").toInt(), slot);
    }

    // The warp panel is inert apart from its Add button; the lists hold their items.
    EXPECT_TRUE(Find("Btn_AddWarp")->isEnabled());
    for (const char* name : {"Drop_WarpType", "Drop_WarpTrans", "Txt_NewWarpX", "Txt_NewWarpY",
                             "Drop_NewBg", "Drop_NewType"}) {
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    }
    auto* backgrounds = Find<QComboBox>("Drop_MapBGColor");
    ASSERT_EQ(backgrounds->count(), 4);
    EXPECT_EQ(backgrounds->itemText(1), QStringLiteral("Light Gry"));
    EXPECT_EQ(Find<QComboBox>("Drop_MapType")->itemText(3), QStringLiteral("Hornblast"));
    EXPECT_EQ(Find<QLineEdit>("Txt_MapName")->maxLength(), 8);
}

}  // namespace
