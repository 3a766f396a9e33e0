// The editor given special files (pipes, a terminal, devices, a folder, a huge file) as its map
// and as its settings file: the window comes up at once with one clear error or the defaults,
// and nothing is written into them. A hang is caught by the tests' time limit.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>
#include <memory>
#include <string>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/SpecialFiles.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::CaptionsOf;
using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::test_support::SpecialFiles;

TEST(SpecialFilesWindow, AMapThatIsNoRegularFileIsOneLoadErrorAndAnEmptyMap) {
    const SpecialFiles special;
    for (const SpecialFiles::Case& c : special.Cases()) {
        SCOPED_TRACE(c.path);
        zmap::test_support::FakePlatform platform;
        platform.programFolder = special.File("");
        zmap::MainWindow window(platform, c.path);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, zmap::kLoadErrorTitle);
        EXPECT_EQ(platform.messages[0].text,
                  std::string(zmap::kLoadErrorText) + "\n" + c.path + "\n" + c.error);
        EXPECT_FALSE(DocumentOf(window).HasFilePath());
        EXPECT_EQ(DocumentOf(window).Grid(), zmap::Map{});
    }
    EXPECT_TRUE(special.PipeUntouched());
}

class SpecialSettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName(QStringLiteral("zmapedit"));
        QCoreApplication::setApplicationName(QStringLiteral("zmapedit"));
        fs::create_directories(fs::path(settingsFile).parent_path());
    }
    const std::string config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    const std::string settingsFile = config + "/zmapedit/zmapedit.conf";
};

TEST_F(SpecialSettingsFileTest, ASettingsFileThatIsNoSmallRegularFileGivesTheDefaultsOnce) {
    const SpecialFiles special;
    struct Case {
        std::string target;  // what the settings file leads to
        std::string problem;
    };
    const Case cases[] = {
        {special.File("pipe"), "is not a regular file"},
        {special.File("pipe-without-writer"), "is not a regular file"},
        {"/dev/ptmx", "is not a regular file"},
        {special.File("zero-link"), "is not a regular file"},
        {special.File("folder"), "is a folder"},
        {special.File("sparse"), "is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        fs::remove(settingsFile);
        fs::create_symlink(c.target, settingsFile);
        struct stat before {};
        ASSERT_EQ(::stat(settingsFile.c_str(), &before), 0);

        zmap::test_support::FakePlatform platform;
        platform.programFolder = special.File("");
        auto window = std::make_unique<zmap::MainWindow>(platform);
        EXPECT_EQ(CaptionsOf(*window).status,
                  "Settings not read or saved: " + settingsFile + " " + c.problem);
        auto* grid = window->findChild<QAction*>(QStringLiteral("ShowGridItm"));
        ASSERT_NE(grid, nullptr);
        EXPECT_FALSE(grid->isChecked());
        // Settings changed during the run (and back: the stand-in keeps them for the run).
        grid->trigger();
        grid->trigger();
        EXPECT_TRUE(platform.messages.empty());
        window->close();  // the exit stores the view windows' settings
        window.reset();

        struct stat after {};
        ASSERT_EQ(::stat(settingsFile.c_str(), &after), 0);
        EXPECT_TRUE(fs::is_symlink(settingsFile));
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
    EXPECT_TRUE(special.PipeUntouched());

    // A pipe in the settings file's own place, and then a good file, read as usual.
    fs::remove(settingsFile);
    ASSERT_EQ(::mkfifo(settingsFile.c_str(), 0600), 0);
    {
        zmap::test_support::FakePlatform platform;
        platform.programFolder = special.File("");
        zmap::MainWindow window(platform);
        EXPECT_EQ(CaptionsOf(window).status,
                  "Settings not read or saved: " + settingsFile + " is not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(settingsFile));
    fs::remove(settingsFile);
    zmap::test_support::WriteBytes(settingsFile, "[view]\nshowGrid=true\n");
    zmap::test_support::FakePlatform platform;
    platform.programFolder = special.File("");
    zmap::MainWindow window(platform);
    EXPECT_EQ(CaptionsOf(window).status, "");
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("ShowGridItm"))->isChecked());

    // Replaced by a pipe while the editor runs: opening a map (which records it among the
    // recent ones) and the exit leave the pipe alone.
    fs::remove(settingsFile);
    ASSERT_EQ(::mkfifo(settingsFile.c_str(), 0600), 0);
    const std::string map = special.File("level.zmp");
    zmap::test_support::WriteBytes(map, zmap::MapFileContent(zmap::MapTextOf(zmap::Map{})));
    platform.openPaths.push_back(map);
    window.findChild<QAction*>(QStringLiteral("OpenItm"))->trigger();
    EXPECT_EQ(DocumentOf(window).FilePath(), map);
    window.close();
    EXPECT_TRUE(fs::is_fifo(settingsFile));
}

}  // namespace
