// Window tests of finding one's way in the level: the level overview, the keys of the map box,
// the grid and the names of the pieces, on the real window with a scripted platform and
// settings kept in a folder of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "editing/EditTool.h"
#include "editing/MapMouse.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"
#include "view/OverviewRender.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::StateOf;
using zmap::test_support::ToolsOf;
using zmap::test_support::ViewOf;

class ViewNavigationTest : public zmap::test_support::WindowRunTest {
  protected:
    QWidget* MapBox() { return Find("MapBox"); }
    zmap::LevelOverview* Overview() { return Find<zmap::LevelOverview>("LevelOverview"); }
    const zmap::ViewState& view() { return ViewOf(*window); }
    zmap::Document& document() { return DocumentOf(*window); }

    // The map box point over the visible cell (column, row) at 100 %, frame included.
    static QPoint Cell(int column, int row) { return {2 + 8 + 16 * column, 2 + 8 + 16 * row}; }

    // A bare move over the map box (Qt Test's mouseMove does not reach a widget offscreen).
    void MoveTo(QPoint at) { zmap::test_support::SendMove(MapBox(), at); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(MapBox(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(ViewNavigationTest, TheOverviewOpensFromTheViewMenuAndIsRememberedOpenAndWhere) {
    ASSERT_NE(Overview(), nullptr);
    EXPECT_FALSE(Overview()->isVisible());
    EXPECT_FALSE(Item("LevelOverviewItm")->isChecked());
    EXPECT_EQ(Overview()->windowTitle(), QStringLiteral("Level Overview"));

    Item("LevelOverviewItm")->trigger();
    EXPECT_TRUE(Overview()->isVisible());
    EXPECT_EQ(Overview()->size(), QSize(1002, 32));
    Overview()->window()->move(123, 1000);  // below the main window, clear of the map
    const QPoint placed = Overview()->window()->pos();
    Restart();
    EXPECT_TRUE(Overview()->isVisible());
    EXPECT_TRUE(Item("LevelOverviewItm")->isChecked());
    EXPECT_EQ(Overview()->window()->pos(), placed);

    // Closed by its own title bar: the item follows, and the next run starts without it.
    Overview()->window()->close();
    EXPECT_FALSE(Item("LevelOverviewItm")->isChecked());
    Restart();
    EXPECT_FALSE(Overview()->isVisible());
}

// However the run ends with the overview open, the next run shows it open at its place: Exit
// and the close box (both close the main window), and the end of the desktop session, which asks
// the application to quit and so closes every window, the overview possibly first.
TEST_F(ViewNavigationTest, TheOverviewIsRememberedOpenHoweverTheRunEnds) {
    const struct {
        const char* how;
        void (*end)(QWidget* window);
    } kEndings[] = {
        {"Exit",
         [](QWidget* main) { zmap::test_support::FindNamed<QAction>(main, "ExitItm")->trigger(); }},
        {"the close box", [](QWidget* main) { main->close(); }},
        {"the session's end (a quit, as the session manager asks for)",
         [](QWidget*) {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
         }},
    };
    int x = 100;
    for (const auto& ending : kEndings) {
        SCOPED_TRACE(ending.how);
        Item("LevelOverviewItm")->setChecked(true);
        Overview()->window()->move(x, 1050);
        const QPoint placed = Overview()->window()->pos();
        ending.end(window.get());
        EXPECT_FALSE(window->isVisible()) << "the run has ended";
        window.reset();
        Start();
        EXPECT_TRUE(Overview()->isVisible());
        EXPECT_TRUE(Item("LevelOverviewItm")->isChecked());
        EXPECT_EQ(Overview()->window()->pos(), placed);
        x += 50;
    }
}

// A quit that the user turns down at the unsaved-changes question leaves every window as it was.
TEST_F(ViewNavigationTest, AQuitTurnedDownKeepsTheEditorAndTheOverviewOpen) {
    Item("LevelOverviewItm")->setChecked(true);
    document().SetCell(0, 0, 1);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);  // Cancel is the answer
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Overview()->isVisible());
    EXPECT_TRUE(Item("LevelOverviewItm")->isChecked());
    EXPECT_EQ(document().Grid().Get(0, 0), 1);
}

TEST_F(ViewNavigationTest, AClickOrDragOnTheOverviewCentresTheMapView) {
    Item("LevelOverviewItm")->trigger();
    QTest::mouseClick(Overview(), Qt::LeftButton, Qt::NoModifier, QPoint(501, 10));  // column 250
    EXPECT_EQ(view().scrollX, 250 - 19);
    EXPECT_EQ(view().scrollY, 0) << "all 16 rows are in view";

    QTest::mousePress(Overview(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(view().scrollX, 50 - 19);
    QMouseEvent drag(QEvent::MouseMove, QPointF(1001, 10),
                     Overview()->mapToGlobal(QPointF(1001, 10)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Overview(), &drag);
    EXPECT_EQ(view().scrollX, 471) << "clamped as the tab's travel";
    QTest::mouseRelease(Overview(), Qt::LeftButton, Qt::NoModifier, QPoint(1001, 10));

    // At 200 % half the rows are hidden: the view centres on the row as well.
    Item("Zoom200Itm")->trigger();
    QTest::mouseClick(Overview(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 28));  // row 14
    EXPECT_EQ(zmap::RowOffset(view().scrollY), 10);
    EXPECT_EQ(view().scrollX, 100 - 9);
    EXPECT_FALSE(document().IsDirty());

    // The overview's frame follows the view's notice.
    const zmap::Canvas& picture = Overview()->Picture();
    EXPECT_EQ(picture.At(2 * 91, 20), zmap::kOverviewFrameColour);
    EXPECT_EQ(picture.At(2 * 91, 19), picture.At(2 * 91, 18)) << "above the frame: cells";
}

TEST_F(ViewNavigationTest, AnEditShowsInTheOverviewAtOnce) {
    Item("LevelOverviewItm")->trigger();
    const zmap::Pixel white = zmap::Rgb(255, 255, 255);
    EXPECT_EQ(Overview()->Picture().At(1000, 30), white);
    document().SetCell(15, 500, 1);  // the change notice is enough
    EXPECT_NE(Overview()->Picture().At(1000, 30), white);
    document().Undo();
    EXPECT_EQ(Overview()->Picture().At(1000, 30), white);

    // A placed piece shows too, on the map's background colour.
    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(3, 3));
    EXPECT_NE(Overview()->Picture().At(7, 7), white) << "the piece placed at column 3, row 3";
    Find<QComboBox>("Drop_MapBGColor")->setEditText(QStringLiteral("Black"));
    EXPECT_EQ(Overview()->Picture().At(21, 21), zmap::Rgb(0, 0, 0));
}

TEST_F(ViewNavigationTest, EveryKeyMovesTheViewAndNoneMarksTheMapChanged) {
    MapBox()->setFocus();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom, scrollX, scrollY;
    };
    const Step kSteps[] = {
        {Qt::Key_Right, Qt::NoModifier, 16, 1, 0},
        {Qt::Key_Right, Qt::NoModifier, 16, 2, 0},
        {Qt::Key_Left, Qt::NoModifier, 16, 1, 0},
        {Qt::Key_Down, Qt::NoModifier, 16, 1, 5},
        {Qt::Key_Up, Qt::NoModifier, 16, 1, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 16, 40, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 16, 1, 0},
        {Qt::Key_End, Qt::NoModifier, 16, 462, 0},
        {Qt::Key_Home, Qt::NoModifier, 16, 0, 0},
        {Qt::Key_Equal, Qt::ControlModifier, 24, 0, 0},  // the standard zooms, 150 %
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 32, 0, 0},
        {Qt::Key_Minus, Qt::ControlModifier, 24, 0, 0},
        {Qt::Key_0, Qt::ControlModifier, 16, 0, 0},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        Key(step.key, step.modifiers);
        EXPECT_EQ(view().zoomSize, step.zoom);
        EXPECT_EQ(view().scrollX, step.scrollX);
        EXPECT_EQ(view().scrollY, step.scrollY);
    }
    EXPECT_FALSE(document().IsDirty());
    EXPECT_TRUE(platform.messages.empty());

    // The zoom keys keep the zoom tools' limits and messages.
    Item("Zoom400Itm")->trigger();
    Key(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Can't Zoom In Any Closer!");
    EXPECT_EQ(view().zoomSize, 64);
    EXPECT_FALSE(document().IsDirty());
}

TEST_F(ViewNavigationTest, CtrlWheelZoomsAroundThePointer) {
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.scrollX = 100;
    }
    const QPoint at = Cell(30, 5);  // column 130
    QWheelEvent event(QPointF(at), MapBox()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 480),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(MapBox(), &event);
    EXPECT_EQ(view().zoomSize, 64) << "four notches: 150, 200, 300, 400 %";
    const double x = at.x() - 2;
    EXPECT_EQ(static_cast<int>(view().scrollX + x / 64), 130);
}

TEST_F(ViewNavigationTest, ShowGridIsOffAtStartSwitchesTheGridAndIsRemembered) {
    const auto mapPixel = [&](QPoint at) { return MapBox()->grab().toImage().pixel(at); };
    EXPECT_FALSE(Item("ShowGridItm")->isChecked());
    const QPoint onLine(2 + 32, 2 + 5);  // the line between columns 1 and 2
    const QRgb plain = mapPixel(onLine);
    Item("ShowGridItm")->trigger();
    EXPECT_NE(mapPixel(onLine), plain);
    EXPECT_EQ(mapPixel(QPoint(2 + 33, 2 + 5)), plain) << "one pixel wide";
    Restart();
    EXPECT_TRUE(Item("ShowGridItm")->isChecked());
    EXPECT_NE(mapPixel(onLine), plain);
    Item("ShowGridItm")->trigger();
    EXPECT_EQ(mapPixel(onLine), plain);
}

TEST_F(ViewNavigationTest, PalettePiecesShowTheirNamesAndCodeLessOnesAreDimmed) {
    const auto tile = [&](int slot) {
        return Find<QLabel>(QStringLiteral("Tile_%1").arg(slot).toLatin1().constData());
    };
    EXPECT_EQ(tile(1)->toolTip(), QStringLiteral("Brick (code 4)"));
    EXPECT_EQ(tile(56)->toolTip(), QStringLiteral("Start marker (no code)"));
    EXPECT_EQ(Find("Lbl_WHITE")->toolTip(), tile(83)->toolTip());
    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        const bool codeLess = slot == 56 || slot == 74 || slot == 79;
        auto* dim = qobject_cast<QGraphicsOpacityEffect*>(tile(slot)->graphicsEffect());
        EXPECT_EQ(dim != nullptr, codeLess) << slot;
        if (dim != nullptr) {
            EXPECT_LT(dim->opacity(), 0.5) << slot;
        }
        EXPECT_FALSE(tile(slot)->pixmap().isNull()) << slot;
    }
    // The hint stays.
    QTest::mouseMove(tile(74), QPoint(3, 3));
    EXPECT_EQ(Find<QLabel>("Lbl_Status")->text(),
              QStringLiteral("This Tile Has No In-Game Code And Cannot Be Used"));
}

TEST_F(ViewNavigationTest, TheStatusLineNamesThePieceUnderThePointer) {
    document().SetCell(0, 0, 1);
    document().SetCell(2, 4, 7);
    MoveTo(Cell(0, 0));
    EXPECT_EQ(Find<QLabel>("Lbl_Piece")->text(), QStringLiteral("Brick"));
    EXPECT_EQ(Find<QLabel>("Lbl_XYPos")->text(), QStringLiteral("0, 0"));
    MoveTo(Cell(4, 2));
    EXPECT_EQ(Find<QLabel>("Lbl_Piece")->text(),
              QString::fromUtf8(zmap::PieceName(7).data(), zmap::PieceName(7).size()));
    MoveTo(Cell(5, 2));
    EXPECT_EQ(Find<QLabel>("Lbl_Piece")->text(), QString());
    EXPECT_EQ(Find<QLabel>("Lbl_XYPos")->text(), QStringLiteral("5, 2"));

    // Every hint still fits its box.
    auto* status = Find<QLabel>("Lbl_Status");
    for (const char* hint :
         {"Left Click: Place Tile --- Right Click: Erase Tile --- Hold Shift To Paint Tiles --- "
          "Ctrl To PAN",
          "Zoom Out 1/16th (6.25%) --- Hold SHIFT To Zoom Out 4/16ths (25%)",
          zmap::kEditModeHint}) {
        EXPECT_LE(status->fontMetrics().horizontalAdvance(QString::fromLatin1(hint)),
                  status->width())
            << hint;
    }
}

TEST_F(ViewNavigationTest, TheKeyIPicksThePieceUnderThePointerAndBuildsWithIt) {
    document().SetCell(3, 2, 9);
    document().MarkClean();
    MapBox()->setFocus();
    MoveTo(Cell(2, 3));
    Key(Qt::Key_I);
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 9);
    MoveTo(Cell(6, 3));  // empty: nothing
    Key(Qt::Key_I);
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 9);

    // In edit mode the picked piece switches to build mode, as a click on its slot does.
    QTest::mouseClick(Find("Tool_1"), Qt::LeftButton);
    MoveTo(Cell(2, 3));
    Key(Qt::Key_I);
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 9);
    EXPECT_TRUE(ToolsOf(*window).InBuildMode());
    EXPECT_FALSE(document().IsDirty());
}

TEST_F(ViewNavigationTest, APaletteClickInEditModeSelectsThePieceAndSwitchesToBuildMode) {
    QTest::mouseClick(Find("Tool_1"), Qt::LeftButton);
    ASSERT_FALSE(ToolsOf(*window).InBuildMode());
    QTest::mouseClick(Find("Tile_74"), Qt::LeftButton);  // no code: nothing changes
    EXPECT_FALSE(ToolsOf(*window).InBuildMode());
    QTest::mouseClick(Find("Tile_9"), Qt::LeftButton);
    EXPECT_TRUE(ToolsOf(*window).InBuildMode());
    EXPECT_EQ(ToolsOf(*window).selectedSlot, 9);
    EXPECT_EQ(MapBox()->cursor().shape(), Qt::ArrowCursor) << "the build mode pointer";

    // The next click on the map places the piece.
    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, zmap::test_support::MapCell(4, 5));
    EXPECT_EQ(document().Grid().Get(5, 4), 9);
}

}  // namespace
