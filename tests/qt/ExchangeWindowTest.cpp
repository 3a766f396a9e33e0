// Window tests of the File menu's exchanges with other programs and the Calculator Screen
// window's sheet, on the real window with a scripted platform: the pictures are compared pixel
// for pixel with what the zmap tool writes for the same map and choices.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <string>

#include "commands/ImageExportCommands.h"
#include "commands/TiledMapCommands.h"
#include "model/MapText.h"
#include "model/TileCatalogue.h"
#include "pictures/PictureLoader.h"
#include "storage/MapFile.h"
#include "support/ImageCanvas.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"
#include "support/WindowRun.h"

namespace {

using zmap::test_support::DocumentOf;

// Each test queues the dialogs' answers on the platform, triggers a menu item and looks at the
// files it left in the temporary folder. ShowAllPieces must run before Tool, because Tool hands
// the zmap program the map the document holds at that moment. Both pictures then go through the
// same conversion to a canvas, so SamePixels compares like with like.
class ExchangeWindowTest : public zmap::test_support::WindowRunTest {
  protected:
    zmap::Document& document() { return DocumentOf(*window); }

    // Every piece a map file holds somewhere, tall and shifted ones over others, as a map the
    // window opened.
    void ShowAllPieces() {
        zmap::Map grid;
        for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
            const std::optional<int> code = zmap::TileCode(slot);
            if (!code || zmap::SlotOfCode(static_cast<int16_t>(*code)) != slot) {
                // A slot without a code, or whose code leads back to another slot, would not
                // survive Tool's trip through a map file, and its picture would differ from the
                // window's.
                continue;  // no map file keeps it
            }
            // Scatters the pieces in steps of five columns, wrapping within columns 2 to 481: slot
            // 100 lands in column 2 + 500 % 480 = 22. The next line also puts each kept slot in
            // row 15, in the column of its own number.
            grid.Set(slot % zmap::kRows, 2 + slot * 5 % 480, static_cast<int16_t>(slot));
            grid.Set(15, slot, static_cast<int16_t>(slot));
        }
        zmap::ArrivingMap saved;
        saved.grid = grid;
        document().Arrive(saved);
    }

    // What the zmap tool writes for the document's map with these arguments.
    zmap::Canvas Tool(const QString& command, const QStringList& options) {
        // Both names are the same at every call, so a later call writes over the files of an
        // earlier one.
        const std::string map = folder.File("tool.zmp"), png = folder.File("tool.png");
        EXPECT_TRUE(zmap::WriteTextFile(map, zmap::MapTextOf(document().Grid())).Ok());
        QProcess tool;
        tool.start(QStringLiteral(ZMAP_TOOL),
                   QStringList{command, QString::fromStdString(map), QString::fromStdString(png)} +
                       options);
        EXPECT_TRUE(tool.waitForFinished(60000));
        // Checked because a picture from an earlier call could still be there to load after a
        // failed run.
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return zmap::test_support::CanvasFromImage(QImage(QString::fromStdString(png)));
    }

    static bool SamePixels(const zmap::Canvas& a, const zmap::Canvas& b) {
        // The sizes are compared first, since std::equal reads as many pixels from b as a has. The
        // null check keeps two pictures that both failed to load from counting as equal.
        return a.Width() == b.Width() && a.Height() == b.Height() && !a.IsNull() &&
               std::equal(a.Pixels(), a.Pixels() + static_cast<std::size_t>(a.Width()) * a.Height(),
                          b.Pixels());
    }

    zmap::test_support::TempFolder folder;
};

TEST_F(ExchangeWindowTest, ExportAsImageWritesWhatZmapRenderWrites) {
    ShowAllPieces();
    EXPECT_EQ(Item("ExportImageItm")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // Each case names one choice twice: as positions in the dialog's two lists, and as the words
    // the tool takes. Position 4 of the zooms is 100 percent, position 0 of the backgrounds is
    // White.
    const struct {
        int zoomIndex, backgroundIndex;
        const char* percent;
        const char* background;
    } cases[] = {{4, 0, "100", "White"}, {1, 2, "25", "Dark Gry"}, {7, 3, "300", "Black"}};
    for (const auto& c : cases) {
        // The answers are queued before the trigger, as the command runs to its end inside it. All
        // cases share level.png, so it is read back before the next pass.
        platform.choices.push_back(std::vector<int>{c.zoomIndex, c.backgroundIndex});
        platform.savePaths.push_back(folder.File("level"));  // ".png" is added
        Item("ExportImageItm")->trigger();
        const zmap::Canvas written = zmap::test_support::CanvasFromImage(
            QImage(QString::fromStdString(folder.File("level.png"))));
        EXPECT_TRUE(SamePixels(
            written, Tool(QStringLiteral("render"), {QStringLiteral("--zoom"), c.percent,
                                                     QStringLiteral("--bg"), c.background})))
            << c.percent << " % on " << c.background;
    }
    ASSERT_FALSE(platform.choiceDialogs.empty());
    // The question starts at the view's zoom and the map's background.
    EXPECT_EQ(platform.choiceDialogs[0].fields[0].chosen, 4);
    EXPECT_EQ(platform.choiceDialogs[0].fields[1].chosen, 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExchangeWindowTest, AFailedImageWriteIsShownAndLeavesNoFile) {
    ShowAllPieces();
    platform.choices.push_back(std::vector<int>{4, 0});
    // The folder "gone" is never made, so the picture cannot be written there.
    platform.savePaths.push_back(folder.File("gone/level.png"));
    Item("ExportImageItm")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, zmap::kImageExportErrorTitle);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(ExchangeWindowTest, ATiledMapGoesOutAndComesBackWithItsOptions) {
    ShowAllPieces();
    // A copy, because New and the import replace the document's own grid before the comparison.
    const zmap::Map shown = document().Grid();
    Find<QLineEdit>("Txt_MapName")->setText(QStringLiteral("CASTLE"));
    Find<QLineEdit>("Txt_Time")->setText(QStringLiteral("250"));
    // Two dots in the name show that just the last ending is exchanged: Castle.v2.zmp is proposed
    // as Castle.v2.tmx.
    document().SetFilePath(folder.File("Castle.v2.zmp"));
    platform.savePaths.push_back(folder.File("level.tmx"));
    Item("ExportTiledItm")->trigger();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(platform.saveDialogs.at(0).initialName, folder.File("Castle.v2.tmx"));
    // Castle.v2.zmp is not among them: setting the path writes no file.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"level.tmx", "zmap-pieces.png", "zmap-pieces.tsx"}));

    Item("NewItm")->trigger();
    QApplication::processEvents();
    // The name box is back to its default here, so the CASTLE found after the import must come
    // from the file.
    EXPECT_EQ(Find<QLineEdit>("Txt_MapName")->text(), QStringLiteral("untitled"));
    platform.openPaths.push_back(folder.File("level.tmx"));
    Item("ImportTiledItm")->trigger();
    QApplication::processEvents();  // the options of an arrived map are shown after it
    EXPECT_TRUE(document().Grid() == shown);
    // The imported map has no map file of its own yet, so it counts as unsaved and the title calls
    // it Untitled.
    EXPECT_FALSE(document().HasFilePath());
    EXPECT_TRUE(document().IsDirty());
    EXPECT_EQ(Find<QLineEdit>("Txt_MapName")->text(), QStringLiteral("CASTLE"));
    EXPECT_EQ(Find<QLineEdit>("Txt_Time")->text(), QStringLiteral("250"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Untitled")))
        << window->windowTitle().toStdString();
}

TEST_F(ExchangeWindowTest, TheScreenWindowSavesTheSheetZmapScreensWrites) {
    ShowAllPieces();
    Item("CalcScreenItm")->trigger();
    // Looked up after its window has been opened by the item above.
    QAction* sheet = Item("ScreenSheetItm");
    ASSERT_NE(sheet, nullptr);
    platform.savePaths.push_back(folder.File("sheet"));
    sheet->trigger();
    const zmap::Canvas written = zmap::test_support::CanvasFromImage(
        QImage(QString::fromStdString(folder.File("sheet.png"))));
    // The window starts at scale 3, in greys, on White.
    EXPECT_TRUE(SamePixels(written, Tool(QStringLiteral("screens"),
                                         {QStringLiteral("--scale"), QStringLiteral("3")})));
    EXPECT_EQ(platform.saveDialogs.back().title, zmap::kScreenSheetTitle);
}

}  // namespace
