// Window tests of the main window's size: the map box takes the room beyond the default size,
// the panels keep their places relative to it, the default size is the smallest, and the
// window comes back at its last place and size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "editing/FindPiece.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/MainWindow.h"
#include "qt/window/WindowPlace.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"
#include "view/MapArea.h"
#include "view/OverviewRender.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::StateOf;
using zmap::test_support::ToolsOf;
using zmap::test_support::ViewOf;

class WindowSizeTest : public zmap::test_support::WindowRunTest {
  protected:
    QWidget* Client() { return window->centralWidget(); }
    // Grows (or shrinks) the window until its client area has the size asked for, or the
    // smallest it may have.
    void ResizeClient(QSize client) {
        const QSize frame = window->size() - Client()->size();
        window->resize(client + frame);
        const QSize expected = client.expandedTo(QSize(754, 580));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Client()->size() == expected; }, 2000))
            << Client()->size().width() << " x " << Client()->size().height();
    }
    // The place of every named control in its parent.
    std::map<std::string, QRect> Places() {
        std::map<std::string, QRect> places;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() && widget->isWindow() == false) {
                places[widget->objectName().toStdString()] = widget->geometry();
            }
        }
        return places;
    }
};

TEST_F(WindowSizeTest, TheMapBoxTakesTheRoomAndThePanelsKeepTheirPlacesBesideIt) {
    EXPECT_EQ(Client()->size(), QSize(754, 580));
    EXPECT_EQ(window->minimumSize(), window->size());
    const std::map<std::string, QRect> atDefault = Places();
    EXPECT_EQ(atDefault.at("MapBox"), QRect(96, 16, 649, 280));
    EXPECT_EQ(ViewOf(*window).surfaceWidth, 645);
    EXPECT_EQ(ViewOf(*window).surfaceHeight, 276);

    const int dx = 446, dy = 320;
    ResizeClient(QSize(754 + dx, 580 + dy));
    // How each control follows: moved right, moved down, wider, taller; all others stay.
    struct Follow {
        int right, down, wider, taller;
    };
    const std::map<std::string, Follow> follows = {
        {"Client", {0, 0, dx, dy}},         {"MapBox", {0, 0, dx, dy}},
        {"Lbl_BlueLineKey", {dx, 0, 0, 0}}, {"Line_CalcTop", {dx, 0, 0, 0}},
        {"Frm_Pieces", {0, dy, 0, 0}},      {"Frm_Enemies", {0, dy, 0, 0}},
        {"Frm_WarpVine", {0, dy, 0, 0}},    {"StatusBar", {0, dy, dx, 0}},
        {"Lbl_Status", {0, 0, dx, 0}},      {"Lbl_Piece", {dx, 0, 0, 0}},
        {"Lbl_XYPos", {dx, 0, 0, 0}},
    };
    const std::map<std::string, QRect> grown = Places();
    for (const auto& [name, place] : atDefault) {
        const auto rule = follows.find(name);
        const Follow f = rule != follows.end() ? rule->second : Follow{};
        QRect expected = place.translated(f.right, f.down);
        expected.setSize(place.size() + QSize(f.wider, f.taller));
        EXPECT_EQ(grown.at(name), expected) << name;
    }
    EXPECT_EQ(ViewOf(*window).surfaceWidth, 645 + dx);
    EXPECT_EQ(ViewOf(*window).surfaceHeight, 276 + dy);

    // A click far right in the larger map (66 columns at 100 %) writes there.
    const QPoint cell = zmap::test_support::MapCell(64, 3);
    QTest::mouseClick(Find("MapBox"), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(DocumentOf(*window).Grid().Get(3, 64), ToolsOf(*window).selectedSlot);

    // Smaller than the default is not possible; back at the default everything is as it was.
    ResizeClient(QSize(500, 300));
    EXPECT_EQ(Places(), atDefault);
    EXPECT_EQ(ViewOf(*window).surfaceWidth, 645);
    EXPECT_EQ(ViewOf(*window).surfaceHeight, 276);
}

TEST_F(WindowSizeTest, FitRowsFillsTheMapAreasHeightWithTheSixteenRows) {
    QAction* fitRows = zmap::test_support::FindNamed<QAction>(window.get(), "FitRowsItm");
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.zoomSize = 40;
        StateOf(*window).view.scrollY = 77;
    }
    fitRows->trigger();
    EXPECT_EQ(ViewOf(*window).zoomSize, 16);  // 256 / 16
    EXPECT_EQ(ViewOf(*window).scrollY, 0);

    ResizeClient(QSize(900, 580 + 330));  // map area 586 high: 36 pixels a row
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.scrollY = 50;
    }
    fitRows->trigger();
    EXPECT_EQ(ViewOf(*window).zoomSize, 36);
    EXPECT_EQ(ViewOf(*window).scrollY, 0);
    EXPECT_EQ(zmap::CellsShown(ViewOf(*window)).rows, 16);

    // Under a pointer resting over the map, the cursor and the coordinates follow the new zoom
    // at once, as they do after the zoom keys.
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.zoomSize = 16;
    }
    zmap::test_support::SendMove(Find("MapBox"), zmap::test_support::MapCell(10, 3));
    ASSERT_EQ(Find("Lbl_XYPos")->property("text").toString(), QStringLiteral("10, 3"));
    fitRows->trigger();
    // The pointer at 175, 63 in the drawing surface: (175 - 8) / 36 and (63 - 8) / 36, rounded.
    EXPECT_EQ(Find("Lbl_XYPos")->property("text").toString(), QStringLiteral("5, 2"));
    EXPECT_EQ(ViewOf(*window).cursorX, 5);
    EXPECT_EQ(ViewOf(*window).cursorY, 2);
}

// Every command that moves or zooms the view brings the cursor and the coordinates caption up
// to date under a pointer resting over the map: what they show is what a move to the same place
// would show. (A click in the overview has the pointer over the overview, not the map.)
TEST_F(WindowSizeTest, EveryViewCommandBringsTheCaptionUpToDateUnderAStillPointer) {
    QWidget* box = Find("MapBox");
    const int16_t piece = 5;
    DocumentOf(*window).SetCell(6, 300, piece);
    const struct {
        const char* what;
        int16_t zoomSize;
        std::function<void()> command;
    } cases[] = {
        {"Tools > Zoom Standard", 32, [&] { Item("ZoomStdItm")->trigger(); }},
        {"a Tools > Zoom item", 16, [&] { Item("Zoom200Itm")->trigger(); }},
        {"the Zoom + button", 16, [&] { QTest::mouseClick(Find("Tool_2"), Qt::LeftButton); }},
        {"the Zoom - button", 16, [&] { QTest::mouseClick(Find("Tool_3"), Qt::LeftButton); }},
        {"Find Next", 16,
         [&] {
             zmap::StartFinding(StateOf(*window).pieceMarks, DocumentOf(*window), piece,
                                std::nullopt, StateOf(*window).captions);
             Item("FindNextItm")->trigger();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const zmap::WindowState::Change change(StateOf(*window));
            StateOf(*window).view.zoomSize = c.zoomSize;
            StateOf(*window).view.scrollX = 0;
            StateOf(*window).view.scrollY = 0;
        }
        const QPoint at = zmap::test_support::MapCell(30, 10);
        zmap::test_support::SendMove(box, at);
        const std::string before = Find("Lbl_XYPos")->property("text").toString().toStdString();
        c.command();
        const std::string shown = Find("Lbl_XYPos")->property("text").toString().toStdString();
        const int cursorX = ViewOf(*window).cursorX;
        const int cursorY = ViewOf(*window).cursorY;
        zmap::test_support::SendMove(box, at);
        EXPECT_NE(Find("Lbl_XYPos")->property("text").toString().toStdString(), before)
            << "the command moved the cells under the pointer";
        EXPECT_EQ(shown, Find("Lbl_XYPos")->property("text").toString().toStdString());
        EXPECT_EQ(cursorX, ViewOf(*window).cursorX);
        EXPECT_EQ(cursorY, ViewOf(*window).cursorY);
    }
}

// A question that opened under the pointer takes it from the map; when it closes the pointer is
// over the map again without a move, and the next view command must find it there.
TEST_F(WindowSizeTest, ThePointerBackOverTheMapWithoutAMoveIsFollowedAtOnce) {
    QWidget* box = Find("MapBox");
    const QPoint at = zmap::test_support::MapCell(30, 10);
    zmap::test_support::SendMove(box, at);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.scrollX = 100;
    }
    const QPointF where(at);
    QEnterEvent enter(where, where, box->mapToGlobal(where));
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(Find("Lbl_XYPos")->property("text").toString(), QStringLiteral("130, 10"));
    Item("Zoom200Itm")->trigger();
    const QString shown = Find("Lbl_XYPos")->property("text").toString();
    zmap::test_support::SendMove(box, at);
    EXPECT_EQ(shown, Find("Lbl_XYPos")->property("text").toString());
}

TEST_F(WindowSizeTest, TheOverviewFramesTheLargerAreaAndItsClickStillCentresTheView) {
    ResizeClient(QSize(754 + 800, 580));  // map area 1425 wide: 89 whole columns at 100 %
    zmap::test_support::FindNamed<QAction>(window.get(), "LevelOverviewItm")->trigger();
    auto* overview =
        zmap::test_support::FindNamed<zmap::LevelOverview>(window.get(), "LevelOverview");
    const zmap::Canvas& picture = overview->Picture();
    // 90 columns shown, wholly or in part: the frame's right edge at pixel 179.
    EXPECT_EQ(picture.At(179, 10), zmap::kOverviewFrameColour);
    EXPECT_NE(picture.At(181, 10), zmap::kOverviewFrameColour);

    QTest::mouseClick(overview, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 250, 2 * 8));
    EXPECT_EQ(ViewOf(*window).scrollX, 250 - 89 / 2);
}

TEST_F(WindowSizeTest, TheWindowComesBackAtItsPlaceAndSizeMaximisedOrNot) {
    ResizeClient(QSize(780, 590));
    window->move(7, 9);
    const QRect place = window->geometry();
    Restart();
    EXPECT_EQ(window->geometry().size(), place.size());
    EXPECT_EQ(Client()->size(), QSize(780, 590));
    EXPECT_EQ(ViewOf(*window).surfaceWidth, 645 + 26);

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
    Restart();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry().size(), place.size()) << "the size before maximising";
    EXPECT_EQ(ViewOf(*window).surfaceWidth, window->findChild<QWidget*>("MapBox")->width() - 4);
}

TEST_F(WindowSizeTest, ADamagedOrTooLargeRememberedPlaceGivesTheDefault) {
    const QRect screen = window->screen()->availableGeometry();
    struct Case {
        const char* what;
        QVariant geometry, maximised;
    };
    const Case cases[] = {
        {"text for the place", QStringLiteral("garbage"), false},
        {"a number for the place", 12, false},
        {"smaller than the default", QRect(0, 0, 300, 200), false},
        {"wider than the screen", QRect(0, 0, screen.width() + 1, 600), false},
        {"taller than the screen", QRect(0, 0, 760, screen.height() + 1), true},
        {"a damaged flag", QRect(10, 10, 760, 600), QStringLiteral("perhaps")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->close();
        window.reset();
        {
            QSettings settings;
            settings.setValue(QStringLiteral("window/geometry"), c.geometry);
            settings.setValue(QStringLiteral("window/maximised"), c.maximised);
        }
        Start();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(Client()->size(), QSize(754, 580));
        EXPECT_EQ(ViewOf(*window).surfaceWidth, 645);
    }
}

TEST_F(WindowSizeTest, ToolWindowsOpenedBesideAMaximisedWindowStayOnTheScreen) {
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
    const QRect screen = window->screen()->availableGeometry();
    for (const auto& [item, tool] :
         {std::pair{"LevelOverviewItm", "LevelOverview"}, std::pair{"CalcScreenItm", "CalcScreen"},
          std::pair{"CheckGreysItm", "CheckGreys"}}) {
        zmap::test_support::FindNamed<QAction>(window.get(), item)->trigger();
        QWidget* opened = Find(tool)->window();
        ASSERT_NE(opened, nullptr);
        // The frame is drawn once the window shows, so its width may reach past the edge.
        const QRect frame = opened->frameGeometry();
        const int margin = frame.width() - opened->width();
        EXPECT_TRUE(screen.contains(frame.topLeft())) << tool;
        if (frame.width() <= screen.width()) {
            EXPECT_LE(frame.right(), screen.right() + margin) << tool;
            EXPECT_LE(frame.bottom(), screen.bottom() + margin) << tool;
        }
    }
}

// A tool window that a run never opened has no place of its own to remember: the next run
// opens it where the first run would have, beside the main window, not at the screen's corner.
TEST_F(WindowSizeTest, AToolWindowARunNeverOpenedOpensBesideTheWindowInTheNextRun) {
    const std::pair<const char*, const char*> tools[] = {{"LevelOverviewItm", "LevelOverview"},
                                                         {"CalcScreenItm", "CalcScreen"}};
    std::map<std::string, QPoint> first;
    for (const auto& [item, tool] : tools) {
        zmap::test_support::FindNamed<QAction>(window.get(), item)->trigger();
        first[tool] = Find(tool)->window()->pos();
    }
    window->close();
    window.reset();
    QSettings().clear();
    Start();
    Restart();  // the run before ended without opening either
    for (const auto& [item, tool] : tools) {
        zmap::test_support::FindNamed<QAction>(window.get(), item)->trigger();
        EXPECT_EQ(Find(tool)->window()->pos(), first[tool]) << tool;
    }
}

// Tool windows open at the end of the last run open again only once the main window shows:
// a window manager keeps a tool window above its main window only when the main window was
// there first, and a maximised main window would hide them for good.
TEST_F(WindowSizeTest, ToolWindowsRememberedOpenShowAfterTheMainWindow) {
    const std::pair<const char*, const char*> tools[] = {{"LevelOverviewItm", "LevelOverview"},
                                                         {"CalcScreenItm", "CalcScreen"}};
    for (const auto& [item, tool] : tools) {
        zmap::test_support::FindNamed<QAction>(window.get(), item)->trigger();
    }
    window->close();
    window.reset();
    window = std::make_unique<zmap::MainWindow>(platform);
    zmap::PlaceOnScreen(*window);
    for (const auto& [item, tool] : tools) {
        EXPECT_TRUE(zmap::test_support::FindNamed<QAction>(window.get(), item)->isChecked());
        EXPECT_FALSE(Find(tool)->isVisible()) << tool;
    }
    window->show();
    for (const auto& [item, tool] : tools) {
        EXPECT_TRUE(Find(tool)->isVisible()) << tool;
    }
}

TEST(WindowPlace, AToolWindowMovesOnlyAsFarAsItMustToLieOnTheScreen) {
    const QRect area(0, 0, 1600, 1200);
    struct Case {
        QPoint wanted;
        QSize size;
        QPoint placed;
    };
    const Case cases[] = {
        {{100, 900}, {1002, 32}, {100, 900}},  // fits where it was wanted
        {{0, 1201}, {1002, 32}, {0, 1168}},    // below a maximised window
        {{1601, 0}, {480, 330}, {1120, 0}},    // right of it
        {{-50, -20}, {300, 200}, {0, 0}},      // above and left of the screen
        {{700, 100}, {2000, 1300}, {0, 0}},    // larger than the screen: its top left shows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zmap::KeptOnScreen(c.wanted, c.size, area), c.placed)
            << c.wanted.x() << "," << c.wanted.y();
    }
}

TEST(WindowPlace, TheScreenHoldingThePlacesCentreDecidesWhetherItFits) {
    zmap::test_support::UseIsolatedSettings();
    const QList<QRect> screens = {QRect(0, 0, 1600, 1200), QRect(1600, 0, 1920, 1080)};
    struct Case {
        const char* what;
        QRect remembered;
        std::optional<QRect> placed;
    };
    const Case cases[] = {
        {"on the primary screen", QRect(10, 20, 800, 600), QRect(10, 20, 800, 600)},
        {"on the second screen, wider than the first", QRect(1650, 30, 1800, 900),
         QRect(1650, 30, 1800, 900)},
        {"too wide for the screen it is on", QRect(0, 0, 1700, 900), std::nullopt},
        {"on a screen that is gone: centred on the primary one", QRect(4000, 0, 800, 600),
         QRect(400, 300, 800, 600)},
        {"on a screen that is gone, too large for the primary one", QRect(4000, 0, 1800, 600),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings().setValue(QStringLiteral("window/geometry"), c.remembered);
        QSettings().setValue(QStringLiteral("window/maximised"), false);
        const std::optional<zmap::WindowPlace> place =
            zmap::LoadWindowPlace(QSize(754, 598), screens);
        ASSERT_EQ(place.has_value(), c.placed.has_value());
        if (place) {
            EXPECT_EQ(place->normal, *c.placed);
        }
    }
}

// A damaged entry can hold any numbers; near the ends of int's range, QRect's own sums would
// overflow (the sanitizer build stops at that). The settings file is written as text, since
// making such a QRect here would overflow too.
TEST(WindowPlace, NumbersNearTheEndsOfTheRangeGiveTheDefaultOrACentredPlace) {
    zmap::test_support::UseIsolatedSettings();
    const QString file = QSettings().fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QList<QRect> screens = {QRect(0, 0, 1600, 1200), QRect(1600, 0, 1920, 1080)};
    struct Case {
        const char* geometry;
        std::optional<QRect> placed;
    };
    const QRect centred(400, 250, 800, 700);
    const Case cases[] = {
        {"@Rect(2147483000 2147483000 800 700)", std::nullopt},
        {"@Rect(2147483647 2147483647 800 700)", std::nullopt},
        {"@Rect(2147482000 100 800 700)", centred},  // on no screen
        {"@Rect(-2147483648 -2147483648 800 700)", centred},
        {"@Rect(0 0 2147483647 2147483647)", std::nullopt},
        {"@Rect(-2147483648 0 2147483647 700)", std::nullopt},
        {"@Rect(100 100 -2147483648 700)", std::nullopt},
        {"@Rect(-2147483648 -2147483648 -1 -1)", std::nullopt},
        {"@Rect(2147483647 0 -2147483648 -2147483648)", std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.geometry);
        QFile settings(file);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A length of each case's own: QSettings reads the file again when its size changed.
        settings.write(
            "[window]\ngeometry=" + QByteArray(c.geometry) +
            "\nmaximised=false\n[test]\ncase=" + QByteArray(static_cast<int>(i) + 1, 'x') + "\n");
        settings.close();
        const std::optional<zmap::WindowPlace> place =
            zmap::LoadWindowPlace(QSize(754, 598), screens);
        ASSERT_EQ(place.has_value(), c.placed.has_value());
        if (place) {
            EXPECT_EQ(place->normal, *c.placed);
        }
    }
}

TEST(WindowPlace, AToolWindowFarOffTheScreenComesBackOnIt) {
    const QRect area(0, 0, 1600, 1200);
    EXPECT_EQ(zmap::KeptOnScreen({2147483647, -2147483648}, {16777215, 16777215}, area),
              QPoint(0, 0));
    EXPECT_EQ(zmap::KeptOnScreen({2147483647, -2147483648}, {300, 200}, area), QPoint(1300, 0));
}

}  // namespace
