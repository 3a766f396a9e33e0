// Every use of the settings in a running editor, with the settings file replaced just before it
// by something that is no small regular file: the thing is left exactly as it was and nothing
// opened it. A read that blocks or never ends is caught by the test's time limit.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/MapText.h"
#include "qt/window/MainWindow.h"
#include "qt/window/WindowPlace.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::test_support::FakePlatform;
using zmap::test_support::TempFolder;

enum class Kind { kHugeFile, kPipeWithWriter, kFolder, kLinkToDevice };

std::string NameOf(Kind kind) {
    switch (kind) {
        case Kind::kHugeFile:
            return "a file of 100 MB";
        case Kind::kPipeWithWriter:
            return "a pipe with a writer";
        case Kind::kFolder:
            return "a folder";
        case Kind::kLinkToDevice:
            return "a link to /dev/zero";
    }
    return {};
}

// One kind of thing in the settings file's place, and what shows whether anything opened,
// read or changed it. inotify sees every open and read of the file, the pipe or the folder
// (a look at its type and size with stat is neither); an open through the link reaches the
// device, which the whole system uses, so for the link only the link itself is watched.
class PlacedSettingsFile {
  public:
    PlacedSettingsFile(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {
        switch (kind) {
            case Kind::kHugeFile:
                zmap::test_support::WriteBytes(path_, "[view]\nshowGrid=true\n");
                EXPECT_EQ(::truncate(path_.c_str(), 100 * 1000 * 1000), 0);
                break;
            case Kind::kPipeWithWriter:
                EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
                writer_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                EXPECT_GE(writer_, 0);
                EXPECT_EQ(::write(writer_, kPipeBytes, sizeof kPipeBytes),
                          static_cast<ssize_t>(sizeof kPipeBytes));
                break;
            case Kind::kFolder:
                EXPECT_EQ(::mkdir(path_.c_str(), 0700), 0);
                break;
            case Kind::kLinkToDevice:
                EXPECT_EQ(::symlink("/dev/zero", path_.c_str()), 0);
                break;
        }
        before_ = Fingerprint();
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch_, 0);
        const std::uint32_t events =
            IN_ALL_EVENTS | (kind == Kind::kLinkToDevice ? IN_DONT_FOLLOW : 0);
        EXPECT_GE(::inotify_add_watch(watch_, path_.c_str(), events), 0);
    }
    ~PlacedSettingsFile() {
        ::close(watch_);
        if (writer_ >= 0) {
            ::close(writer_);
        }
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PlacedSettingsFile(const PlacedSettingsFile&) = delete;
    PlacedSettingsFile& operator=(const PlacedSettingsFile&) = delete;

    // What happened to it since it was put in place, or empty when nothing did.
    std::string WhatHappened() {
        char events[4096];
        if (::read(watch_, events, sizeof events) > 0) {
            return "something opened, read or changed it";
        }
        if (Fingerprint() != before_) {
            return "it is not what it was: " + before_ + " became " + Fingerprint();
        }
        if (writer_ >= 0) {  // after the events: taking the bytes back is itself a read
            char rest[sizeof kPipeBytes + 100];
            if (::read(writer_, rest, sizeof rest) != static_cast<ssize_t>(sizeof kPipeBytes)) {
                return "a reader took bytes from the pipe";
            }
            EXPECT_EQ(::write(writer_, rest, sizeof kPipeBytes),
                      static_cast<ssize_t>(sizeof kPipeBytes));
            ::read(watch_, events, sizeof events);  // our own read and write
        }
        return {};
    }

  private:
    // Its type, inode, size, change time and, for the link, where it leads: a write, a
    // replacement or a new link changes one of them.
    std::string Fingerprint() const {
        struct stat status {};
        if (::lstat(path_.c_str(), &status) != 0) {
            return "gone";
        }
        std::error_code ec;
        const std::string target =
            kind_ == Kind::kLinkToDevice ? fs::read_symlink(path_, ec).string() : std::string();
        return std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " " +
               std::to_string(status.st_size) + " " + std::to_string(status.st_ctim.tv_sec) + "." +
               std::to_string(status.st_ctim.tv_nsec) + " " + target;
    }

    static constexpr char kPipeBytes[] = "[view]\nshowGrid=true\n";
    std::string path_;
    Kind kind_;
    int writer_ = -1;
    int watch_ = -1;
    std::string before_;
};

// Public: the table's uses are given the fixture.
class SettingsGateWindowTest : public ::testing::Test {
  public:
    void SetUp() override {
        QCoreApplication::setOrganizationName(QStringLiteral("zmapedit"));
        QCoreApplication::setApplicationName(QStringLiteral("zmapedit"));
        fs::create_directories(fs::path(settingsFile).parent_path());
        zmap::test_support::WriteBytes(map, zmap::MapFileContent(zmap::MapTextOf(zmap::Map{})));
    }

    // A run of the editor on a settings file of its own that remembers a map, as a user's.
    std::unique_ptr<zmap::MainWindow> Start() {
        fs::remove_all(settingsFile);
        zmap::test_support::WriteBytes(settingsFile,
                                       "[files]\nrecent=" + map + "\n[view]\nshowGrid=true\n");
        auto window = std::make_unique<zmap::MainWindow>(platform);
        zmap::PlaceOnScreen(*window);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    void Trigger(zmap::MainWindow& window, const char* name) {
        auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    TempFolder folder;
    const std::string config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    const std::string settingsFile = config + "/zmapedit/zmapedit.conf";
    const std::string map = folder.File("level.zmp");
    FakePlatform platform;
};

TEST_F(SettingsGateWindowTest, NoUseOfTheSettingsTouchesAFileThatIsNoSmallRegularFile) {
    struct User {
        const char* what;
        std::function<void(SettingsGateWindowTest&, zmap::MainWindow&)> use;
    };
    const User users[] = {
        {"the level overview opened and closed (Ctrl+L)",
         [](SettingsGateWindowTest& t, zmap::MainWindow& w) {
             t.Trigger(w, "LevelOverviewItm");
             t.Trigger(w, "LevelOverviewItm");
         }},
        {"the calculator screen opened and closed (Ctrl+K)",
         [](SettingsGateWindowTest& t, zmap::MainWindow& w) {
             t.Trigger(w, "CalcScreenItm");
             t.Trigger(w, "CalcScreenItm");
         }},
        {"the grid shown (Ctrl+G)",
         [](SettingsGateWindowTest& t, zmap::MainWindow& w) { t.Trigger(w, "ShowGridItm"); }},
        {"the exit, which stores the window's place",
         [](SettingsGateWindowTest&, zmap::MainWindow& w) { w.close(); }},
        {"the recent list shown",
         [](SettingsGateWindowTest&, zmap::MainWindow& w) {
             emit w.findChild<QMenu*>(QStringLiteral("FileMenu"))->aboutToShow();
         }},
        {"a map opened (recent list, its options shown)",
         [](SettingsGateWindowTest& t, zmap::MainWindow& w) {
             t.platform.openPaths.push_back(t.map);
             t.Trigger(w, "OpenItm");
             QCoreApplication::processEvents();
             EXPECT_EQ(DocumentOf(w).FilePath(), t.map);
         }},
        {"the map saved as (recent list, its options remembered)",
         [](SettingsGateWindowTest& t, zmap::MainWindow& w) {
             t.platform.savePaths.push_back(t.folder.File("saved.zmp"));
             t.Trigger(w, "SaveAsItm");
             EXPECT_EQ(DocumentOf(w).FilePath(), t.folder.File("saved.zmp"));
         }},
    };
    for (const Kind kind :
         {Kind::kHugeFile, Kind::kPipeWithWriter, Kind::kFolder, Kind::kLinkToDevice}) {
        for (const User& user : users) {
            SCOPED_TRACE(NameOf(kind) + " before " + user.what);
            std::unique_ptr<zmap::MainWindow> window = Start();
            std::string happened;
            {
                fs::remove(settingsFile);
                PlacedSettingsFile placed(settingsFile, kind);
                user.use(*this, *window);
                happened = placed.WhatHappened();
            }
            EXPECT_EQ(happened, "");
            window.reset();
        }
        // A run that starts on it: the place it takes, the settings every part reads.
        SCOPED_TRACE(NameOf(kind) + " before a run starts");
        fs::remove_all(settingsFile);
        PlacedSettingsFile placed(settingsFile, kind);
        {
            zmap::MainWindow window(platform);
            zmap::PlaceOnScreen(window);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("ShowGridItm"))->isChecked());
            EXPECT_EQ(placed.WhatHappened(), "");
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
