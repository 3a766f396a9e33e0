// The main window watches its map's file: a change by another program is offered for loading,
// the window's own Save is not.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>

#include "model/MapText.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::test_support::WriteBytes;

std::string MapFileWith(int16_t slot) {
    zmap::Map grid;
    grid.Set(1, 1, slot);
    return zmap::MapFileContent(zmap::MapTextOf(grid));
}

TEST(FileWatchWindowTest, AChangeOnDiskIsOfferedForLoadingButTheWindowsOwnSaveIsNot) {
    zmap::test_support::TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, MapFileWith(1));
    zmap::test_support::FakePlatform platform;
    platform.programFolder = folder.Path();
    auto window = std::make_unique<zmap::MainWindow>(platform, path);
    window->show();

    window->findChild<QAction*>(QStringLiteral("SaveItm"))->trigger();
    QTest::qWait(300);
    EXPECT_TRUE(platform.messages.empty());

    // Written by another program, the way editors write: a new file renamed over the old one.
    WriteBytes(path + ".new", MapFileWith(2));
    fs::last_write_time(path + ".new", fs::last_write_time(path) + std::chrono::seconds(5));
    fs::rename(path + ".new", path);
    platform.answers.push_back(zmap::MessageAnswer::Yes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.messages.empty(); }, 5000));
    EXPECT_EQ(platform.messages[0].title, "Reload Map?");
    EXPECT_EQ(DocumentOf(*window).Grid().Get(1, 1), 2);
    EXPECT_FALSE(DocumentOf(*window).IsDirty());

    // Watched still after the rename: the next change is seen too.
    WriteBytes(path, MapFileWith(3));
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.messages.size() == 2; }, 5000));
    window.reset();
}

// Another program writes the file while the map has unsaved changes; Ctrl+Z makes the map
// clean again: the reload is offered then (No keeps the map), and after the next edit Save asks
// before overwriting the other program's version (No leaves it byte for byte).
TEST(FileWatchWindowTest, AnUndoBackToCleanOffersTheChangedFileAndSaveAsksBeforeOverwriting) {
    zmap::test_support::TempFolder folder;
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, MapFileWith(1));
    zmap::test_support::FakePlatform platform;
    platform.programFolder = folder.Path();
    auto window = std::make_unique<zmap::MainWindow>(platform, path);
    window->show();
    const auto trigger = [&](const char* item) {
        window->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    };

    DocumentOf(*window).SetCell(5, 5, 3);
    DocumentOf(*window).EndStep();
    WriteBytes(path, MapFileWith(2));
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    const std::string elsewhere = zmap::test_support::ReadBytes(path);
    QTest::qWait(300);
    EXPECT_TRUE(platform.messages.empty()) << "nothing is loaded over unsaved changes";

    trigger("UndoItm");
    ASSERT_FALSE(DocumentOf(*window).IsDirty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.messages.empty(); }, 5000));
    EXPECT_EQ(platform.messages[0].title, "Reload Map?");  // answered No
    EXPECT_EQ(DocumentOf(*window).Grid().Get(1, 1), 1);

    DocumentOf(*window).SetCell(6, 6, 4);
    DocumentOf(*window).EndStep();
    trigger("SaveItm");  // answered No
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Save Map?");
    EXPECT_EQ(zmap::test_support::ReadBytes(path), elsewhere);
    EXPECT_TRUE(DocumentOf(*window).IsDirty());
    window.reset();
}

}  // namespace
