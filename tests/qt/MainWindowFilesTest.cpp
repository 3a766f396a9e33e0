// The main window and the desktop: File > Open Recent, where the dialogs start, maps dropped on
// the window, and paths with spaces and non-ASCII letters. The real window with a scripted
// platform, on real files and a settings file of this test program alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/MapText.h"
#include "qt/window/MainWindow.h"
#include "storage/MapFile.h"
#include "support/FakePlatform.h"
#include "support/OptionEdits.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::test_support::TempFolder;
using zmap::test_support::WriteBytes;

// A map whose one piece tells the maps apart.
std::string MapFileWith(int16_t slot) {
    zmap::Map grid;
    grid.Set(15, 500, slot);
    return zmap::MapFileContent(zmap::MapTextOf(grid));
}

class MainWindowFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings().clear();
        platform.programFolder = folder.Path();
        fs::create_directory(maps);
        WriteBytes(castle, MapFileWith(3));
        WriteBytes(cave, MapFileWith(4));
        Start();
    }
    void TearDown() override {
        window.reset();
        QSettings().clear();
    }

    // A new run of the editor, as from the command line (nothing: no map named).
    void Start(const std::optional<std::string>& path = std::nullopt) {
        window.reset();
        window = std::make_unique<zmap::MainWindow>(platform, path);
        window->show();
    }

    template <typename W = QWidget>
    W* Find(const char* name) {
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The recent menu as the File menu shows it: the captions of its map items.
    std::vector<std::string> RecentCaptions() {
        emit Find<QMenu>("FileMenu")->aboutToShow();
        std::vector<std::string> captions;
        for (QAction* item : Find<QMenu>("OpenRecentMenu")->actions()) {
            if (item->objectName().startsWith(QStringLiteral("RecentItm_"))) {
                captions.push_back(item->text().toStdString());
            }
        }
        return captions;
    }

    void Trigger(const char* name) { Find<QAction>(name)->trigger(); }

    int16_t Piece() { return DocumentOf(*window).Grid().Get(15, 500); }

    // A drag over the map box that the window lets through to its drop handler, offering a copy
    // and a move as a file manager does. True when the window accepted the drag, which it must
    // take as a copy.
    bool DragAndDrop(QMimeData& data) {
        QWidget* target = Find("MapBox");
        const QPoint at(40, 40);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();  // the map opens after the drop has ended
        if (enter.isAccepted()) {
            EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
        return enter.isAccepted();
    }

    static std::unique_ptr<QMimeData> Files(const std::vector<std::string>& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string& path : paths) {
            urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        data->setUrls(urls);
        return data;
    }

    TempFolder folder;
    const std::string maps = folder.File("Cartes du ch\xC3\xA2teau");
    const std::string castle = maps + "/\xC3\xA9t\xC3\xA9 & hiver 1.zmp";
    const std::string cave = maps + "/cave.zmp";
    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(MainWindowFilesTest, MapsOpenedOrSavedAreListedMostRecentFirstAcrossRuns) {
    EXPECT_TRUE(RecentCaptions().empty());
    EXPECT_FALSE(Find<QMenu>("OpenRecentMenu")->menuAction()->isEnabled());

    Start(castle);  // from the command line
    platform.openPaths.push_back(cave);
    Trigger("OpenItm");
    platform.savePaths.push_back(folder.File("saved"));
    Trigger("SaveAsItm");
    EXPECT_EQ(RecentCaptions(),
              (std::vector<std::string>{"&1 " + folder.File("saved.zmp"), "&2 " + cave,
                                        "&3 " + maps + "/\xC3\xA9t\xC3\xA9 && hiver 1.zmp"}));

    Start();
    EXPECT_TRUE(Find<QMenu>("OpenRecentMenu")->menuAction()->isEnabled());
    ASSERT_EQ(RecentCaptions().size(), 3u);
    Trigger("RecentItm_2");
    EXPECT_EQ(DocumentOf(*window).FilePath(), castle);
    EXPECT_EQ(Piece(), 3);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(RecentCaptions().front(), "&1 " + maps + "/\xC3\xA9t\xC3\xA9 && hiver 1.zmp");

    // Saving moves the open map to the front as well.
    platform.openPaths.push_back(cave);
    Trigger("OpenItm");
    Trigger("SaveItm");
    EXPECT_EQ(RecentCaptions().front(), "&1 " + cave);
}

TEST_F(MainWindowFilesTest, AMapThatIsGoneLeavesTheListWithTheLoadErrorAndClearEmptiesIt) {
    Start(castle);
    platform.openPaths.push_back(cave);
    Trigger("OpenItm");
    fs::remove(castle);
    ASSERT_EQ(RecentCaptions().size(), 2u);
    Trigger("RecentItm_1");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Error Loading File:");
    EXPECT_EQ(DocumentOf(*window).FilePath(), cave);
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{"&1 " + cave});

    Trigger("ClearRecentItm");
    EXPECT_TRUE(RecentCaptions().empty());
    EXPECT_FALSE(Find<QMenu>("OpenRecentMenu")->menuAction()->isEnabled());
}

TEST_F(MainWindowFilesTest, DialogsStartAtTheOpenMapOrTheFolderLastUsed) {
    Trigger("OpenItm");  // cancelled
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_EQ(platform.openDialogs[0].initialName, "");

    Start(castle);
    Trigger("OpenItm");
    Trigger("SaveAsItm");
    EXPECT_EQ(platform.openDialogs.back().initialName, maps);
    EXPECT_EQ(platform.saveDialogs.back().initialName, castle);  // its name is offered

    Start();  // untitled: where the last map was
    Trigger("OpenItm");
    Trigger("SaveAsItm");
    EXPECT_EQ(platform.openDialogs.back().initialName, maps);
    EXPECT_EQ(platform.saveDialogs.back().initialName, maps);
}

TEST_F(MainWindowFilesTest, ADroppedMapOpensAfterTheQuestionWhenThereAreUnsavedChanges) {
    struct Case {
        bool dirty;
        std::optional<zmap::MessageAnswer> answer;  // nothing: no question expected
        bool opens;
    };
    const Case cases[] = {
        {false, std::nullopt, true},
        {true, zmap::MessageAnswer::Discard, true},
        {true, zmap::MessageAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        Start(cave);
        QSettings().clear();
        platform.messages.clear();
        if (c.dirty) {
            DocumentOf(*window).SetCell(0, 0, 1);
            zmap::test_support::TouchOptionList(DocumentOf(*window));
        }
        if (c.answer) {
            platform.answers.push_back(*c.answer);
        }
        EXPECT_TRUE(DragAndDrop(*Files({castle})));
        ASSERT_EQ(platform.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(platform.messages[0].text,
                      "Save The Changes To cave Before Opening Another Map?");
        }
        EXPECT_EQ(DocumentOf(*window).FilePath(), c.opens ? castle : cave);
        EXPECT_EQ(Piece(), c.opens ? 3 : 4);
        EXPECT_EQ(DocumentOf(*window).IsDirty(), !c.opens);
        EXPECT_EQ(RecentCaptions().size(), c.opens ? 1u : 0u);
        EXPECT_TRUE(window->windowTitle().contains(
            c.opens ? QString::fromUtf8("[\xC3\xA9t\xC3\xA9 & hiver 1]")
                    : QStringLiteral("[cave]")))
            << window->windowTitle().toStdString();
    }
}

TEST_F(MainWindowFilesTest, DroppingAnythingButOneMapFileDoesNothing) {
    WriteBytes(folder.File("notes.txt"), "text");
    fs::create_directory(folder.File("folder.zmp"));
    std::vector<std::unique_ptr<QMimeData>> drops;
    drops.push_back(Files({folder.File("notes.txt")}));
    drops.push_back(Files({castle, cave}));
    drops.push_back(Files({folder.File("folder.zmp")}));
    drops.push_back(std::make_unique<QMimeData>());
    drops.back()->setText(QString::fromStdString(castle));
    drops.push_back(std::make_unique<QMimeData>());
    drops.back()->setUrls({QUrl(QStringLiteral("https://example.org/level.zmp"))});

    Start(cave);
    zmap::test_support::TouchOptionList(DocumentOf(*window));
    for (const std::unique_ptr<QMimeData>& data : drops) {
        EXPECT_FALSE(DragAndDrop(*data)) << data->text().toStdString();
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(DocumentOf(*window).FilePath(), cave);
    EXPECT_TRUE(DocumentOf(*window).IsDirty());
}

// A file name that is not valid UTF-8 keeps its bytes from the command line, a drop and the
// recent list to Save; only what is shown has the replacement character.
TEST_F(MainWindowFilesTest, ANameThatIsNotUtf8OpensAndIsSavedUnderItsOwnBytes) {
    const std::string bad = maps + "/bad\xff.zmp";
    WriteBytes(bad, MapFileWith(5));

    Start(bad);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(Piece(), 5);
    EXPECT_EQ(DocumentOf(*window).FilePath(), bad);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[bad\uFFFD]")))
        << window->windowTitle().toStdString();

    Start();
    QMimeData dropped;
    dropped.setUrls(
        {QUrl::fromEncoded("file://" + QByteArray::fromStdString(bad).toPercentEncoding("/"))});
    EXPECT_TRUE(DragAndDrop(dropped));
    EXPECT_EQ(DocumentOf(*window).FilePath(), bad);

    Start();
    ASSERT_FALSE(RecentCaptions().empty());
    EXPECT_NE(RecentCaptions()[0].find("bad\xef\xbf\xbd.zmp"), std::string::npos);
    Trigger("RecentItm_0");
    EXPECT_EQ(DocumentOf(*window).FilePath(), bad);
    DocumentOf(*window).SetCell(0, 0, 1);
    DocumentOf(*window).EndStep();
    Trigger("SaveItm");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(zmap::test_support::ReadBytes(bad),
              zmap::MapFileContent(zmap::MapTextOf(DocumentOf(*window).Grid())));
    EXPECT_FALSE(fs::exists(maps + "/bad\xef\xbf\xbd.zmp"));
}

// New after a saved map gives an untitled map: Ctrl+S asks for a path and never writes over
// the map that was open; the recent list stays. Exit with changes asks Save / Discard / Cancel;
// Save writes (Save As for the untitled map) and the window closes only after the write.
TEST_F(MainWindowFilesTest, NewIsUntitledAndExitsSaveAsksForItsPath) {
    Start(castle);
    const std::vector<std::string> recent = RecentCaptions();
    Trigger("NewItm");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Brimvale - QVX89 ~~ Map Editor v1.0 [Untitled]");
    EXPECT_EQ(RecentCaptions(), recent);
    DocumentOf(*window).SetCell(0, 0, 1);
    DocumentOf(*window).EndStep();
    Trigger("SaveItm");  // the dialog cancelled
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(zmap::test_support::ReadBytes(castle), MapFileWith(3));

    platform.answers.push_back(zmap::MessageAnswer::Save);
    platform.savePaths.push_back(maps + "/new level");
    Trigger("ExitItm");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].buttons, zmap::MessageButtons::SaveDiscardCancel);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(zmap::test_support::ReadBytes(maps + "/new level.zmp"),
              zmap::MapFileContent(zmap::MapTextOf(DocumentOf(*window).Grid())));
    EXPECT_EQ(zmap::test_support::ReadBytes(castle), MapFileWith(3));
}

}  // namespace
