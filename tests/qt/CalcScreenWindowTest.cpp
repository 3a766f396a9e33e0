// Window tests of the calculator-screen preview and the grey check, on the real window with a
// scripted platform and settings kept in a folder of the test's own. The preview is compared
// pixel for pixel with what the zmap tool writes for the same map and options.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "model/MapText.h"
#include "model/TileCatalogue.h"
#include "pictures/PictureLoader.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/GreyCheckWindow.h"
#include "qt/window/MainWindow.h"
#include "storage/MapFile.h"
#include "support/FakePlatform.h"
#include "support/ImageCanvas.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"
#include "view/CalcScreen.h"
#include "view/DrawScreenExtent.h"
#include "view/GreyLookalikes.h"
#include "view/MapArea.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::StateOf;
using zmap::test_support::ViewOf;

class CalcScreenWindowTest : public zmap::test_support::WindowRunTest {
  protected:
    QWidget* MapBox() { return Find("MapBox"); }
    zmap::CalcScreenPreview* Screen() { return Find<zmap::CalcScreenPreview>("CalcScreen"); }
    zmap::Document& document() { return DocumentOf(*window); }
    int Column() { return Screen()->Options().column; }

    // A bare move over the visible cell (column, row) of the map box at 100 %.
    void PointAt(int column, int row) {
        zmap::test_support::SendMove(MapBox(), zmap::test_support::MapCell(column, row));
    }
    // The pointer rests at the cell until the screen has followed it to first.
    bool RestAt(int column, int row, int first) {
        PointAt(column, row);
        return QTest::qWaitFor([&] { return Column() == first; }, 5000);
    }
    // The pointer rests where it is for longer than the screen waits before it follows.
    static void Rest() { QTest::qWait(zmap::kScreenFollowRestMs + 200); }

    // What `zmap screen` writes for the document's map with these arguments.
    zmap::Canvas ToolScreen(const QStringList& options) {
        const std::string map = folder.File("level.zmp"), png = folder.File("screen.png");
        EXPECT_TRUE(zmap::WriteTextFile(map, zmap::MapTextOf(document().Grid())).Ok());
        QProcess tool;
        tool.start(QStringLiteral(ZMAP_TOOL),
                   QStringList{QStringLiteral("screen"), QString::fromStdString(map),
                               QString::fromStdString(png)} +
                       options);
        EXPECT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return zmap::test_support::CanvasFromImage(QImage(QString::fromStdString(png)));
    }

    static bool SamePixels(const zmap::Canvas& a, const zmap::Canvas& b) {
        return a.Width() == b.Width() && a.Height() == b.Height() &&
               std::equal(a.Pixels(), a.Pixels() + static_cast<std::size_t>(a.Width()) * a.Height(),
                          b.Pixels());
    }

    zmap::test_support::TempFolder folder;
};

TEST_F(CalcScreenWindowTest, OpensFromTheViewMenuAndRemembersWhereAndHow) {
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->isVisible());
    EXPECT_EQ(Screen()->windowTitle(), QStringLiteral("Calculator Screen"));
    EXPECT_EQ(Item("CalcScreenItm")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

    Item("CalcScreenItm")->trigger();
    EXPECT_TRUE(Screen()->isVisible());
    EXPECT_EQ(Screen()->Picture().Width(), 480);
    EXPECT_EQ(Screen()->Picture().Height(), 300);
    EXPECT_EQ(Find("CalcScreenPicture")->size(), QSize(480, 300));

    // Its own scale and greys or colour, chosen in it.
    auto* scale = Find<QComboBox>("Drop_ScreenScale");
    ASSERT_EQ(scale->count(), 4);
    scale->setCurrentIndex(1);
    emit scale->activated(1);
    EXPECT_EQ(Screen()->Options().scale, 2);
    EXPECT_EQ(Find("CalcScreenPicture")->size(), QSize(320, 200));
    Find<QWidget>("Chk_ScreenColour")->setProperty("checked", true);
    EXPECT_TRUE(Screen()->Options().colour);
    // A place of its own, clear of the map's rows (it would be moved off them).
    Screen()->window()->move(140, MapBox()->mapToGlobal(QPoint(0, 2 + 256)).y() + 1);
    const QPoint placed = Screen()->window()->pos();
    Restart();
    EXPECT_TRUE(Screen()->isVisible());
    EXPECT_TRUE(Item("CalcScreenItm")->isChecked());
    EXPECT_EQ(Screen()->window()->pos(), placed);
    EXPECT_EQ(Screen()->Options().scale, 2);
    EXPECT_TRUE(Screen()->Options().colour);

    // Closed by its own title bar: the item follows, and the next run starts without it.
    Screen()->window()->close();
    EXPECT_FALSE(Item("CalcScreenItm")->isChecked());
    Restart();
    EXPECT_FALSE(Screen()->isVisible());
}

TEST_F(CalcScreenWindowTest, FollowsThePointerOverTheMapAndStaysWhenItLeaves) {
    Item("CalcScreenItm")->trigger();
    struct Step {
        int column;  // visible column pointed at, at no scroll
        int first;
    };
    for (const Step& step : {Step{20, 15}, Step{3, 0}, Step{6, 1}, Step{38, 33}}) {
        EXPECT_TRUE(RestAt(step.column, 12, step.first)) << step.column;
    }
    // Over the scroll bar, and out of the box: it stays where it was.
    zmap::test_support::SendMove(MapBox(), QPoint(300, 270));
    Rest();
    EXPECT_EQ(Column(), 33);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(MapBox(), &leave);
    Rest();
    EXPECT_EQ(Column(), 33);

    // A scroll under a still pointer moves the cell under it, and the screen with it.
    EXPECT_TRUE(RestAt(20, 12, 15));
    MapBox()->setFocus();
    QTest::keyClick(MapBox(), Qt::Key_End);
    EXPECT_EQ(ViewOf(*window).scrollX, 462);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Column() == 462 + 20 - 5; }, 5000));
    EXPECT_TRUE(RestAt(38, 12, 491));  // column 500, past the last full screen

    // The preview's own keys.
    struct Key {
        Qt::Key key;
        int first;
    };
    for (const Key& key : {Key{Qt::Key_Left, 490}, Key{Qt::Key_Right, 491}, Key{Qt::Key_Right, 491},
                           Key{Qt::Key_Home, 0}, Key{Qt::Key_Left, 0}, Key{Qt::Key_Right, 1},
                           Key{Qt::Key_End, 491}}) {
        QTest::keyClick(Screen(), key.key);
        EXPECT_EQ(Column(), key.first) << QKeySequence(key.key).toString().toStdString();
    }
}

// The column the user chose stays while the pointer passes over the map on its way to the
// preview: it follows only a pointer that rested on a column.
TEST_F(CalcScreenWindowTest, AQuickMoveAcrossTheMapKeepsTheChosenColumn) {
    Item("CalcScreenItm")->trigger();
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.scrollX = 190;  // column 205 is the 16th in view
    }
    const auto shown = [&] { return Find<QLabel>("Lbl_ScreenColumns")->text(); };
    PointAt(15, 12);  // where the frame of columns 200 - 209 is
    QTest::qWait(500);
    EXPECT_EQ(shown(), QStringLiteral("Columns 200 - 209"));
    // One quick straight move across the map toward the preview, then into it.
    for (int column = 15; column >= 0; --column) {
        PointAt(column, 12 - column / 2);
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(MapBox(), &leave);
    Rest();
    EXPECT_EQ(shown(), QStringLiteral("Columns 200 - 209"));
}

TEST_F(CalcScreenWindowTest, TheMapFramesTheScreenOnlyWhileThePreviewIsOpen) {
    const auto frame = [&] {
        return window->findChild<QWidget*>(QStringLiteral("MapBox"))->grab().toImage();
    };
    const QImage before = frame();
    Item("CalcScreenItm")->trigger();
    ASSERT_TRUE(RestAt(20, 12, 15));  // screen columns 15..24: x 240..399 of the surface
    const QImage open = frame();
    const QRgb magenta = zmap::kScreenExtentColour;
    EXPECT_EQ(open.pixel(2 + 240, 2 + 200), magenta);
    EXPECT_EQ(open.pixel(2 + 399, 2 + 200), magenta);
    EXPECT_EQ(open.pixel(2 + 300, 2 + 255), magenta);
    EXPECT_NE(open.pixel(2 + 239, 2 + 200), magenta);
    QTest::keyClick(Screen(), Qt::Key_Right);
    EXPECT_EQ(frame().pixel(2 + 256, 2 + 200), magenta) << "the frame follows the preview's keys";

    Item("CalcScreenItm")->trigger();
    {
        const zmap::WindowState::Change change(StateOf(*window));
        StateOf(*window).view.cursorX = 0;  // the cursor back where it was
        StateOf(*window).view.cursorY = 0;
    }
    EXPECT_EQ(frame(), before) << "closed, the frame is as it was";
}

TEST_F(CalcScreenWindowTest, EditsUndoAndTheBackgroundShowAtOnce) {
    Item("CalcScreenItm")->trigger();
    const zmap::Pixel white = zmap::kScreenWhite;
    // Cell (15, 0) is the screen's bottom-left cell: pixels 0..47 x 252..299 at scale 3.
    EXPECT_EQ(Screen()->Picture().At(10, 290), white);
    document().SetCell(15, 0, 0);  // the change notice is enough
    EXPECT_NE(Screen()->Picture().At(10, 290), white);
    document().Undo();
    EXPECT_EQ(Screen()->Picture().At(10, 290), white);

    Find<QComboBox>("Drop_MapBGColor")->setEditText(QStringLiteral("Black"));
    EXPECT_EQ(Screen()->Picture().At(10, 290), zmap::kScreenBlack);

    // A background chosen while the preview is closed shows when it opens again.
    Item("CalcScreenItm")->trigger();
    Find<QComboBox>("Drop_MapBGColor")->setEditText(QStringLiteral("Dark Gry"));
    Item("CalcScreenItm")->trigger();
    EXPECT_EQ(Screen()->Picture().At(10, 290), zmap::kScreenLightGrey) << "128: light grey";

    // One that opens as the next run starts shows that run's background from the start.
    Restart();
    ASSERT_TRUE(Screen()->isVisible());
    EXPECT_EQ(Screen()->Picture().At(10, 290), white);
}

TEST_F(CalcScreenWindowTest, ThePreviewIsWhatTheToolWritesPixelForPixel) {
    Item("CalcScreenItm")->trigger();
    // Every piece that a map file gives back somewhere in the screen rows of the first 100
    // columns (the three without a tile code are written as empty cells, and a piece that
    // shares its code with an earlier one is read back as that one).
    for (int column = 0; column < 100; ++column) {
        for (int row = 9; row < 16; ++row) {
            const int slot = (column * 7 + row * 3) % 98;
            const std::optional<int> code = zmap::TileCode(slot);
            if (code && zmap::SlotOfCode(static_cast<int16_t>(*code)) == slot) {
                document().SetCell(row, column, static_cast<int16_t>(slot));
            }
        }
    }
    document().SetCell(15, 500, 59);
    struct Case {
        int column, scale;
        bool colour;
        const char* background;
        QStringList options;
    };
    const Case kCases[] = {
        {37, 3, false, "White", {"--column", "37", "--scale", "3"}},
        {0, 1, true, "Dark Gry", {"--scale", "1", "--colour", "--bg", "Dark Gry"}},
        {491, 4, false, "Light Gry", {"--column", "491", "--scale", "4", "--bg", "Light Gry"}},
        {91, 2, true, "Black", {"--column", "91", "--scale", "2", "--colour", "--bg", "Black"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Screen()->SetColumn(c.column);
        Screen()->SetScale(c.scale);
        Screen()->SetColour(c.colour);
        Find<QComboBox>("Drop_MapBGColor")->setEditText(QString::fromLatin1(c.background));
        EXPECT_TRUE(SamePixels(Screen()->Picture(), ToolScreen(c.options)));
    }
}

TEST_F(CalcScreenWindowTest, CheckGreysListsTheLookalikesAndShowsWhereTheyMeet) {
    Item("CheckGreysItm")->trigger();
    auto* list = Find<QTreeWidget>("Lst_Greys");
    ASSERT_NE(list, nullptr);
    const std::vector<zmap::GreyLookalike> pairs = [] {
        zmap::Pictures pictures;
        std::string error;
        EXPECT_TRUE(zmap::LoadPictures(pictures, error)) << error;
        return zmap::FindGreyLookalikes(pictures);
    }();
    ASSERT_FALSE(pairs.empty());
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(pairs.size()));
    EXPECT_EQ(list->topLevelItem(0)->childCount(), 0) << "an empty level uses none";

    // The first pair side by side far to the right: the list follows, and a click on the place
    // brings it into view.
    const zmap::GreyLookalike& pair = pairs.front();
    document().SetCell(13, 300, static_cast<int16_t>(pair.first));
    document().SetCell(13, 301, static_cast<int16_t>(pair.second));
    QApplication::processEvents();
    QTreeWidgetItem* entry = list->topLevelItem(0);
    ASSERT_EQ(entry->childCount(), 1);
    EXPECT_EQ(entry->text(1), QStringLiteral("300"));
    EXPECT_EQ(ViewOf(*window).scrollX, 0);
    QTreeWidgetItem* place = entry->child(0);
    list->scrollToItem(place);
    list->expandItem(entry);
    const QRect at = list->visualItemRect(place);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    const int first = ViewOf(*window).scrollX;
    EXPECT_LE(first, 300);
    EXPECT_GT(first + zmap::WholeColumnsInView(ViewOf(*window)), 301) << "both cells in view";
    EXPECT_EQ(Column(), 295) << "the preview goes there too";
}

}  // namespace
