// Prefabs in the real main window across runs: Edit > Save Selection As Prefab…, the Prefabs
// window of the View menu, a prefab as the brush and its stamp, rename and delete, and a damaged
// file in the folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "qt/toolwindows/PrefabsWindow.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::ToolsOf;

using zmap::test_support::MapCell;

class PrefabsRunTest : public zmap::test_support::WindowRunTest {
  protected:
    // Set in the constructor, which GoogleTest runs before SetUp. The folder object is declared
    // further down but is already built when this body runs.
    PrefabsRunTest() { platform.prefabFolder = home.File("prefabs"); }

    // Null as long as the window has not been made. It is looked up at each call because Restart()
    // replaces the main window and all its children.
    zmap::PrefabsWindow* Prefabs() {
        return window->findChild<zmap::PrefabsWindow*>(QStringLiteral("Form_Prefabs"));
    }
    QListWidget* List() { return Prefabs()->findChild<QListWidget*>("List_Prefabs"); }
    QStringList Listed() {
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i) {
            texts << List()->item(i)->text();
        }
        return texts;
    }
    void ClickPrefab(int row) {
        // The item's rectangle is in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list itself.
        const QRect place = List()->visualItemRect(List()->item(row));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    }
    QWidget* MapBox() { return Find("MapBox"); }
    QString Status() { return Find<QLabel>("Lbl_Status")->text(); }

    // Belongs to the test and not to the window, so the saved prefabs are still there after
    // Restart().
    zmap::test_support::TempFolder home;
};

TEST_F(PrefabsRunTest, APrefabIsSavedListedAfterARestartStampedRenamedAndDeleted) {
    zmap::Document& document = DocumentOf(*window);
    // SetCell takes the row first, while MapCell takes the column first. The drag below from
    // MapCell(2, 14) to MapCell(4, 15) therefore covers rows 14 to 15 and columns 2 to 4, which
    // holds all three cells.
    document.SetCell(14, 3, 1);
    document.SetCell(15, 2, 4);
    document.SetCell(15, 4, 4);
    EXPECT_FALSE(Item("SavePrefabItm")->isEnabled()) << "nothing selected";
    QTest::mouseClick(Find("Tool_1"), Qt::LeftButton);  // edit mode
    QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, MapCell(2, 14));
    QTest::mouseMove(MapBox(), MapCell(4, 15));
    QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, MapCell(4, 15));
    ASSERT_TRUE(Item("SavePrefabItm")->isEnabled());
    // The name is queued before the action asks for it.
    platform.typedTexts.push_back("Gate");
    Item("SavePrefabItm")->trigger();
    EXPECT_EQ(Status().toStdString(), "Saved the prefab Gate (3 \u00d7 2 cells).");

    Item("PrefabsItm")->trigger();
    ASSERT_NE(Prefabs(), nullptr);
    EXPECT_TRUE(Prefabs()->isVisible());
    EXPECT_EQ(Listed(), QStringList{"Gate"});
    EXPECT_FALSE(List()->item(0)->icon().isNull()) << "drawn by the renderer";
    platform.typedTexts.push_back("Tower");  // a second one, seen at once in the open window
    Item("SavePrefabItm")->trigger();
    EXPECT_EQ(Listed(), (QStringList{"Gate", "Tower"}));

    // The next run: a damaged file has joined them, and the window is open as it was left.
    zmap::test_support::WriteBytes(platform.prefabFolder + "/Broken.zprefab", "zmapedit-block 1");
    Restart();
    ASSERT_NE(Prefabs(), nullptr);
    EXPECT_TRUE(Prefabs()->isVisible());
    EXPECT_EQ(Listed(),
              (QStringList{"Broken (unreadable: the file is not a block)", "Gate", "Tower"}));
    EXPECT_EQ(DocumentOf(*window).Grid(), zmap::Map{}) << "a new run, an empty map";

    // Gate is in row 1 now, because the damaged file is listed too and sorts before it.
    ClickPrefab(1);
    ASSERT_TRUE(ToolsOf(*window).brush.has_value());
    // Two rows of three cells, row by row, with -1 for an empty cell: the first row has 1 in the
    // middle, the second has 4 at both ends. The status line gives the same size as width by
    // height, 3 × 2.
    EXPECT_EQ(*ToolsOf(*window).brush, (zmap::Block{2, 3, {-1, 1, -1, 4, -1, 4}}));
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Brush: 3 \u00d7 2 cells.")));
    // The block's top left corner lands on the clicked cell, column 20 of row 5. Its 1 goes to row
    // 5, column 21, and the two 4s to row 6, columns 20 and 22. The empty cells are not counted,
    // hence 3 cells stamped.
    QTest::mouseClick(MapBox(), Qt::LeftButton, Qt::NoModifier, MapCell(20, 5));
    const zmap::Map& grid = DocumentOf(*window).Grid();
    EXPECT_EQ(grid.Get(5, 21), 1);
    EXPECT_EQ(grid.Get(6, 20), 4);
    EXPECT_EQ(grid.Get(6, 22), 4);
    EXPECT_EQ(Status().toStdString(), "Stamped 3 cells.");

    ClickPrefab(0);  // unreadable: said, and the brush stays
    EXPECT_EQ(Status().toStdString(), "The prefab Broken cannot be read: the file is not a block.");
    EXPECT_TRUE(ToolsOf(*window).brush.has_value());

    // Gate is chosen again, since the last click left the damaged entry chosen and renaming acts
    // on the chosen one.
    ClickPrefab(1);
    platform.typedTexts.push_back("Castle gate");
    QTest::mouseClick(Prefabs()->findChild<QPushButton*>("Btn_RenamePrefab"), Qt::LeftButton);
    EXPECT_EQ(Listed(), (QStringList{"Broken (unreadable: the file is not a block)", "Castle gate",
                                     "Tower"}));
    EXPECT_EQ(Status().toStdString(), "Renamed the prefab Gate to Castle gate.");
    // An entry that cannot be read can still be deleted. The answer to the question is queued
    // before the button is clicked.
    ClickPrefab(0);
    platform.answers.push_back(zmap::MessageAnswer::Yes);
    QTest::mouseClick(Prefabs()->findChild<QPushButton*>("Btn_DeletePrefab"), Qt::LeftButton);
    EXPECT_EQ(Listed(), (QStringList{"Castle gate", "Tower"}));

    Restart();
    EXPECT_EQ(Listed(), (QStringList{"Castle gate", "Tower"}));
    // Checks the folder itself: the rename left no Gate.zprefab behind and the deletion removed
    // the damaged file.
    EXPECT_EQ(home.Names("prefabs"),
              (std::vector<std::string>{"Castle gate.zprefab", "Tower.zprefab"}));
}

}  // namespace
