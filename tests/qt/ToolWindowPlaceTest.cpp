// Where the tool windows open on a 1600 x 1200 screen: wholly on it, clear of the map area's
// rows where there is room, beside a window of the default size and a maximised one, and from
// a remembered place that no longer fits; and the keys that reach the map from each of them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <utility>

#include "editing/ToolState.h"
#include "model/Map.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/ToolWindowPlace.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"

namespace {

using zmap::test_support::StateOf;
using zmap::test_support::ViewOf;

// The rule itself, on a 1600 x 1200 area with the map's rows across its top half.
TEST(ToolWindowPlace, MovesOntoTheScreenAndOffTheRowsAsLittleAsItCan) {
    const QRect screen(0, 0, 1600, 1200);
    const QRect rows(100, 100, 1400, 256);  // y 100..355
    const QList<QRect> panels = {QRect(0, 1000, 800, 200)};
    struct Case {
        const char* what;
        QPoint wanted;
        QSize size;
        QRect rows;
        QPoint placed;
    };
    const Case cases[] = {
        {"clear already", {100, 600}, {500, 300}, rows, {100, 600}},
        {"below the screen: up onto it, clear of the panel's side",
         {1000, 1150},
         {500, 100},
         rows,
         {1000, 1100}},
        {"right of the screen", {1500, 400}, {500, 300}, rows, {1100, 400}},
        {"over the rows: just below them", {300, 200}, {500, 300}, rows, {300, 356}},
        {"over their top: just above them", {300, 50}, {500, 90}, rows, {300, 10}},
        {"no room above or below: beside them",
         {300, 200},
         {50, 300},
         QRect(100, 0, 1400, 1200),
         {50, 200}},
        {"no room anywhere: on the screen over the rows",
         {300, 200},
         {500, 300},
         QRect(0, 0, 1600, 1200),
         {300, 200}},
        {"larger than the screen: its top left shows", {300, 200}, {2000, 1300}, rows, {0, 0}},
        {"over the panel: off it too where the rows allow",
         {100, 950},
         {400, 200},
         rows,
         {100, 800}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zmap::ToolWindowPlace(c.wanted, c.size, screen, c.rows, panels), c.placed)
            << c.what;
    }
}

class ToolWindowPlaceTest : public zmap::test_support::WindowRunTest {
  protected:
    // The map area's rows that show the level, on the screen.
    QRect MapRows() {
        QWidget* box = Find("MapBox");
        const zmap::ViewState& view = ViewOf(*window);
        const int rows = std::min(view.surfaceHeight - 20, zmap::kRows * view.zoomSize);
        return {box->mapToGlobal(QPoint(2, 2)), QSize(view.surfaceWidth - 20, rows)};
    }
    // Opens the tool window of the item and checks where it is.
    void ExpectOpensInView(const char* item, const char* name) {
        SCOPED_TRACE(name);
        zmap::test_support::FindNamed<QAction>(window.get(), item)->trigger();
        QWidget* tool = Find(name);
        ASSERT_NE(tool, nullptr);
        ExpectInView(tool);
    }
    void ExpectInView(const QWidget* tool) {
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = tool->window()->frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
        EXPECT_FALSE(frame.intersects(MapRows())) << frame.y() << " " << MapRows().y();
    }
    // Find Piece's question, which asks while its window is open.
    void ExpectFindInView() {
        SCOPED_TRACE("Find Piece");
        Item("FindPieceItm")->trigger();
        auto* question = window->findChild<zmap::PieceChooserDialog*>();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        ExpectInView(question);
        question->reject();
    }
    void Maximise() {
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ViewOf(*window).surfaceHeight > 800; }, 2000));
    }
};

const std::pair<const char*, const char*> kTools[] = {{"LevelOverviewItm", "LevelOverview"},
                                                      {"CalcScreenItm", "CalcScreen"},
                                                      {"CheckGreysItm", "CheckGreys"}};

TEST_F(ToolWindowPlaceTest, BesideAWindowOfTheDefaultSize) {
    for (const auto& [item, name] : kTools) {
        ExpectOpensInView(item, name);
    }
    ExpectFindInView();
}

TEST_F(ToolWindowPlaceTest, BesideAMaximisedWindowAndAtTheNextStart) {
    Maximise();
    for (const auto& [item, name] : kTools) {
        ExpectOpensInView(item, name);
    }
    ExpectFindInView();
    // The next run starts maximised with the overview and the preview open where they were.
    Restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ViewOf(*window).surfaceHeight > 800; }, 2000));
    for (const char* name : {"LevelOverview", "CalcScreen"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Find(name)->isVisible());
        ExpectInView(Find(name));
    }
}

// A place the last run left that lies off the screen now (a screen that went, a smaller one) or
// over the map's rows: the window opens on the screen, off the rows.
TEST_F(ToolWindowPlaceTest, ARememberedPlaceThatNoLongerFitsIsMovedIntoView) {
    for (const QPoint far : {QPoint(2400, 300), QPoint(100, 1500), QPoint(-900, -400)}) {
        for (const auto& [item, name] : {std::pair{"LevelOverviewItm", "LevelOverview"},
                                         std::pair{"CalcScreenItm", "CalcScreen"}}) {
            SCOPED_TRACE(::testing::Message() << name << " at " << far.x() << "," << far.y());
            Item(item)->setChecked(true);
            Find(name)->window()->move(far);
            Restart();
            ASSERT_TRUE(Find(name)->isVisible());
            ExpectInView(Find(name));
        }
    }
    QWidget* overview = Find("LevelOverview");
    overview->window()->move(MapRows().topLeft() + QPoint(10, 40));
    Restart();
    ExpectInView(Find("LevelOverview"));
}

// The map's keys from each tool window: a click into the preview and then the overview (which
// never takes the focus) leaves the keys with the map; the preview and the grey check keep only
// the keys they use themselves.
TEST_F(ToolWindowPlaceTest, TheMapsKeysReachItFromEveryToolWindow) {
    const auto key = [](Qt::Key k) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : QApplication::activeWindow(), k);
    };
    const auto tool = [&] { return StateOf(*window).tools.currentTool; };
    Item("LevelOverviewItm")->trigger();
    Item("CalcScreenItm")->trigger();
    QWidget* screen = Find("CalcScreen");
    const auto activate = [](QWidget* toolWindow) {
        toolWindow->window()->windowHandle()->requestActivate();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == toolWindow->window(); },
                               2000);
    };
    ASSERT_TRUE(activate(screen));
    QTest::mouseClick(Find("CalcScreenPicture"), Qt::LeftButton);
    key(Qt::Key_E);
    EXPECT_EQ(tool(), zmap::Tool::Edit) << "E from the preview";
    key(Qt::Key_End);
    EXPECT_EQ(ViewOf(*window).scrollX, 0) << "End is the preview's own";
    QTest::mouseClick(Find("LevelOverview"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }, 2000));
    for (const auto& [k, expected] :
         {std::pair{Qt::Key_F, zmap::Tool::Fill}, std::pair{Qt::Key_R, zmap::Tool::Rectangle},
          std::pair{Qt::Key_B, zmap::Tool::Build}}) {
        key(k);
        EXPECT_EQ(tool(), expected) << QKeySequence(k).toString().toStdString();
    }
    key(Qt::Key_End);
    EXPECT_GT(ViewOf(*window).scrollX, 0) << "End after the overview";
    key(Qt::Key_Home);
    EXPECT_EQ(ViewOf(*window).scrollX, 0);

    Item("CheckGreysItm")->trigger();
    ASSERT_TRUE(activate(Find("CheckGreys")));
    key(Qt::Key_E);
    EXPECT_EQ(tool(), zmap::Tool::Edit) << "E from the grey check";
    key(Qt::Key_End);
    EXPECT_GT(ViewOf(*window).scrollX, 0) << "End from the grey check";
}

// The overview and the preview dock in the main window (at the bottom, at a side) and float
// again; where they are is remembered. Docked, the preview keeps its own keys and the rest reach
// the map. With both closed the window is the size it always was.
TEST_F(ToolWindowPlaceTest, TheOverviewAndThePreviewDockAndAreRememberedDocked) {
    const auto dock = [&](const char* name) {
        return window->findChild<QDockWidget*>(QString::fromLatin1(name));
    };
    ASSERT_NE(dock("LevelOverviewDock"), nullptr);
    ASSERT_NE(dock("CalcScreenDock"), nullptr);
    EXPECT_TRUE(dock("LevelOverviewDock")->isFloating()) << "a tool window to begin with";
    EXPECT_EQ(Find("Client")->size(), QSize(754, 580));
    Item("LevelOverviewItm")->trigger();
    Item("CalcScreenItm")->trigger();
    window->addDockWidget(Qt::BottomDockWidgetArea, dock("LevelOverviewDock"));
    dock("LevelOverviewDock")->setFloating(false);
    window->addDockWidget(Qt::RightDockWidgetArea, dock("CalcScreenDock"));
    dock("CalcScreenDock")->setFloating(false);
    EXPECT_EQ(Find("LevelOverview")->window(), window.get());

    Restart();
    for (const auto& [name, area] : {std::pair{"LevelOverviewDock", Qt::BottomDockWidgetArea},
                                     std::pair{"CalcScreenDock", Qt::RightDockWidgetArea}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(dock(name)->isVisible());
        EXPECT_FALSE(dock(name)->isFloating());
        EXPECT_EQ(window->dockWidgetArea(dock(name)), area);
    }
    const QRect box(Find("MapBox")->mapToGlobal(QPoint(0, 0)), Find("MapBox")->size());
    EXPECT_GE(Find("LevelOverview")->mapToGlobal(QPoint(0, 0)).y(), box.bottom())
        << "below the map box";
    EXPECT_GE(Find("CalcScreen")->mapToGlobal(QPoint(0, 0)).x(), box.right()) << "beside it";

    // The docked preview's keys with the focus in it, the map's keys from it.
    auto* screen = Find<zmap::CalcScreenPreview>("CalcScreen");
    screen->SetColumn(10);
    screen->setFocus();
    QTest::keyClick(screen, Qt::Key_Right);
    EXPECT_EQ(screen->Options().column, 11);
    EXPECT_EQ(ViewOf(*window).scrollX, 0);
    QTest::keyClick(screen, Qt::Key_PageDown);
    EXPECT_GT(ViewOf(*window).scrollX, 0) << "Page Down from the docked preview";

    // Floated again, at the next start too; closed, they leave the window as it was.
    dock("LevelOverviewDock")->setFloating(true);
    Item("LevelOverviewItm")->trigger();
    Item("CalcScreenItm")->trigger();
    Restart();
    EXPECT_TRUE(dock("LevelOverviewDock")->isFloating());
    EXPECT_FALSE(dock("LevelOverviewDock")->isVisible());
    EXPECT_FALSE(dock("CalcScreenDock")->isVisible());
}

}  // namespace
