// The map's options kept per map file: typed, saved, shown again when the map is opened by any
// way; an untitled map starts with the defaults; the map file's bytes do not change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "commands/MapOptionsMemory.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::MapOptions;

// Binary mode keeps the bytes as they are stored, with no line-end translation, so a comparison of
// two maps is exact. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order is calcName, mapType, time, background, the same in which Shown() fills its result, so
// the two compare field by field. The time stays text, as in its field.
const MapOptions kTyped{"CASTLE", "Water", "250", "Light Gry"};

// Each test drives a real main window on a fake platform. Calling Start() again within a test acts
// as a new run of the program: what the window held is gone, while the settings, the folder and
// the platform stay.
class MapOptionsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cleared before the window is built, so that it cannot load an entry left by an earlier
        // test.
        QSettings().clear();
        Start();
    }
    void TearDown() override {
        // The window goes first, so that whatever it stores on its way out is cleared as well.
        window.reset();
        QSettings().clear();
    }
    void Start(const std::optional<std::string>& path = std::nullopt) {
        // Without this reset the new window would be built while the old one still lived, since
        // the assignment below destroys the old one only after make_unique has returned.
        window.reset();
        window = std::make_unique<zmap::MainWindow>(platform, path);
        window->show();
        Settle();
    }
    // What the window does after the command that started it (a dropped map opens once the
    // drop has ended).
    void Settle() { QApplication::processEvents(); }
    // Looks in the present window, so a pointer from here must not be used after the next Start().
    template <typename W = QWidget>
    W* Find(const char* name) {
        return zmap::test_support::FindNamed<W>(window.get(), name);
    }
    // A combo box that cannot be edited takes only a text in its list, so the type and the
    // background must be spelled exactly as listed.
    void Type(const MapOptions& options) {
        Find<QLineEdit>("Txt_MapName")->setText(QString::fromStdString(options.calcName));
        Find<QComboBox>("Drop_MapType")->setCurrentText(QString::fromStdString(options.mapType));
        Find<QLineEdit>("Txt_Time")->setText(QString::fromStdString(options.time));
        Find<QComboBox>("Drop_MapBGColor")
            ->setCurrentText(QString::fromStdString(options.background));
    }
    // Reads the fields themselves and not the document, so a document that is right behind stale
    // fields still fails.
    MapOptions Shown() {
        return {Find<QLineEdit>("Txt_MapName")->text().toStdString(),
                Find<QComboBox>("Drop_MapType")->currentText().toStdString(),
                Find<QLineEdit>("Txt_Time")->text().toStdString(),
                Find<QComboBox>("Drop_MapBGColor")->currentText().toStdString()};
    }
    void SaveAs(const std::string& path) {
        // Queued before the trigger, because the fake dialog takes its answer while the action
        // runs.
        platform.savePaths.push_back(path);
        Find<QAction>("SaveAsItm")->trigger();
        Settle();
    }
    void Open(const std::string& path) {
        platform.openPaths.push_back(path);
        Find<QAction>("OpenItm")->trigger();
        Settle();
    }

    // Members are destroyed in reverse order, so the window never outlives the platform it was
    // given.
    zmap::test_support::TempFolder folder;
    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(MapOptionsWindowTest, TheOptionsOfASavedMapComeBackWhenItIsOpenedAnyWay) {
    const std::string castle = folder.File("castle.zmp");
    const std::string plain = folder.File("plain.zmp");
    // Both saves below write this same grid, so only the options could make the two files differ.
    DocumentOf(*window).SetCell(3, 3, 4);
    SaveAs(plain);  // the defaults
    Type(kTyped);
    SaveAs(castle);
    EXPECT_EQ(ReadAll(castle), ReadAll(plain)) << "nothing is added to the map file";

    Find<QAction>("NewItm")->trigger();
    Settle();
    EXPECT_EQ(Shown(), MapOptions{}) << "an untitled map starts with the defaults";

    Open(castle);
    EXPECT_EQ(Shown(), kTyped);
    // Filling in the kept options while opening must not count as an edit.
    EXPECT_FALSE(DocumentOf(*window).IsDirty());
    EXPECT_EQ(DocumentOf(*window).Options(), kTyped) << "the export uses the name shown";
    Open(plain);
    EXPECT_EQ(Shown(), MapOptions{});

    // By a link, by the recent list, from the command line.
    const std::string link = folder.File("link.zmp");
    // Nothing was saved under link.zmp, so its options are found only if the lookup follows the
    // link to castle.zmp.
    fs::create_symlink(castle, link);
    Open(link);
    EXPECT_EQ(Shown(), kTyped);
    Open(plain);
    // Stands for opening the menu, which has to happen before a recent item is used. With
    // plain.zmp opened last, link.zmp is the one before it, and RecentItm_1 opens it under the
    // link's own path.
    emit Find<QMenu>("FileMenu")->aboutToShow();
    Find<QAction>("RecentItm_1")->trigger();
    Settle();
    EXPECT_EQ(DocumentOf(*window).FilePath(), link);
    EXPECT_EQ(Shown(), kTyped);
    Start(castle);
    EXPECT_EQ(Shown(), kTyped);
    Start();
    EXPECT_EQ(Shown(), MapOptions{});
}

TEST_F(MapOptionsWindowTest, ASaveFromTheQuestionOfExitKeepsTheOptionsAndUndoDoesNot) {
    const std::string castle = folder.File("castle.zmp");
    // Saved with the defaults first, so the typed options can only come from the save made at
    // closing.
    SaveAs(castle);
    Type(kTyped);
    // Typed options alone leave the map clean, as the undo further down shows, so a cell has to
    // change for closing to ask about saving.
    DocumentOf(*window).SetCell(1, 1, 2);
    DocumentOf(*window).EndStep();
    platform.answers.push_back(zmap::MessageAnswer::Save);  // save the changes before exiting
    EXPECT_TRUE(window->close());
    Start();
    EXPECT_EQ(Shown(), MapOptions{});
    Open(castle);
    EXPECT_EQ(Shown(), kTyped);
    EXPECT_EQ(DocumentOf(*window).Grid().Get(1, 1), 2) << "it was saved";

    // Options typed and then an undo back to the saved map: nothing was saved, nothing kept.
    Type(MapOptions{"OTHER", "Normal", "400", "White"});
    // One finished step, so a single undo brings the grid back to what was saved while the typed
    // options are still unsaved.
    DocumentOf(*window).SetCell(2, 2, 2);
    DocumentOf(*window).EndStep();
    DocumentOf(*window).Undo();
    EXPECT_FALSE(DocumentOf(*window).IsDirty());
    Open(castle);
    EXPECT_EQ(Shown(), kTyped);
}

TEST_F(MapOptionsWindowTest, ADamagedOrOversizedEntryGivesTheDefaults) {
    const std::string castle = folder.File("castle.zmp");
    Type(kTyped);
    SaveAs(castle);
    const std::string key = zmap::CanonicalMapPath(castle);
    // Built by the program's own encoder, so each case below departs from a good entry in one way
    // only.
    const std::string good = zmap::EncodeEntry(key, kTyped);
    // In turn: an entry that breaks off inside a % sequence, one with a field too many after a
    // tab, and a well-formed one whose name has 200 characters. Each is refused as a whole, with
    // no field of it used.
    for (const std::string& damaged :
         {good.substr(0, good.size() - 3) + "%4", good + "\textra",
          zmap::EncodeEntry(key, MapOptions{std::string(200, 'N'), "Water", "250", "White"})}) {
        SCOPED_TRACE(damaged.substr(0, 60));
        QSettings().setValue(QStringLiteral("maps/options"),
                             QStringList{QString::fromStdString(damaged)});
        Find<QAction>("NewItm")->trigger();
        Open(castle);
        EXPECT_EQ(Shown(), MapOptions{});
    }
    // A number where the list of entries is expected must also end in the defaults.
    QSettings().setValue(QStringLiteral("maps/options"), 42);
    Open(castle);
    EXPECT_EQ(Shown(), MapOptions{});
}

}  // namespace
