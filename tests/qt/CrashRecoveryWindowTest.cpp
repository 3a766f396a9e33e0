// The main window's crash recovery: its copy written from the window's timer, the question at
// the next start, the offers after the window is up and the end of the copy at Exit. The first
// window of a pair is dropped without its normal exit, as a crash would leave it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "commands/Recovery.h"
#include "formats/RecoveryCopy.h"
#include "model/MapText.h"
#include "qt/system/RecoveryLocks.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::CaptionsOf;
using zmap::test_support::DocumentOf;

namespace fs = std::filesystem;
using zmap::test_support::ReadBytes;
using zmap::test_support::WriteBytes;

// Scripted dialogs, with the real locks of the program.
class LockingPlatform : public zmap::test_support::FakePlatform {
  public:
    bool LockRecoveryCopy(const std::string& copyPath) override { return locks.Lock(copyPath); }
    void UnlockRecoveryCopy(const std::string& copyPath) override { locks.Unlock(copyPath); }
    zmap::RecoveryLocks locks;
};

class CrashRecoveryWindowTest : public ::testing::Test {
  protected:
    CrashRecoveryWindowTest() { fs::create_directories(recovery); }

    std::unique_ptr<LockingPlatform> NewPlatform() {
        auto platform = std::make_unique<LockingPlatform>();
        platform->recoveryFolder = recovery;
        platform->programFolder = folder.Path();
        return platform;
    }
    std::vector<fs::path> Copies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(recovery)) {
            if (entry.path().extension() == ".zmaprecovery") {
                copies.push_back(entry.path());
            }
        }
        return copies;
    }
    QAction* Item(zmap::MainWindow& window, const char* name) {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }
    // Moves the clock past the quiet time and lets the window's timer write the copy.
    bool CopyWritten(LockingPlatform& platform) {
        platform.nowMs += 3000;
        return QTest::qWaitFor([&] { return !Copies().empty(); }, 3000);
    }

    zmap::test_support::TempFolder folder;
    std::string recovery = folder.File("recovery");
};

TEST_F(CrashRecoveryWindowTest, AnEditorDroppedWithoutItsExitIsRecoveredAtTheNextStart) {
    const std::string map = folder.File("castle.zmp");
    WriteBytes(map, zmap::MapFileContent(zmap::MapTextOf(zmap::Map{})));

    auto crashing = NewPlatform();
    auto first = std::make_unique<zmap::MainWindow>(*crashing, map);
    first->show();
    DocumentOf(*first).SetCell(3, 4, 9);
    DocumentOf(*first).EndStep();
    ASSERT_TRUE(CopyWritten(*crashing));
    const zmap::Map edited = DocumentOf(*first).Grid();
    // Nothing waits to be written: the idle editor is not woken for the copy.
    auto* timer = first->findChild<QTimer*>(QStringLiteral("Tmr_Recovery"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));

    // A second editor while the first runs: the first's copy is not offered.
    auto beside = NewPlatform();
    auto second = std::make_unique<zmap::MainWindow>(*beside, map);
    QCoreApplication::processEvents();
    EXPECT_TRUE(beside->messages.empty());
    second.reset();

    first.reset();  // gone without its exit
    crashing.reset();
    auto restarted = NewPlatform();
    restarted->answers.push_back(zmap::MessageAnswer::Yes);
    auto window = std::make_unique<zmap::MainWindow>(*restarted, map);
    ASSERT_EQ(restarted->messages.size(), 1u);
    EXPECT_EQ(restarted->messages[0].title, "Recover Map?");
    EXPECT_EQ(DocumentOf(*window).Grid(), edited);
    EXPECT_EQ(DocumentOf(*window).FilePath(), map);
    EXPECT_EQ(DocumentOf(*window).Name(), "castle");
    EXPECT_TRUE(DocumentOf(*window).IsDirty());

    Item(*window, "SaveItm")->trigger();
    EXPECT_EQ(ReadBytes(map), zmap::MapFileContent(zmap::MapTextOf(edited)));
    EXPECT_TRUE(Copies().empty());
    window.reset();
}

TEST_F(CrashRecoveryWindowTest, TheCopyAndItsLockAreForTheirUserAloneWhateverTheUmask) {
    const mode_t umask = ::umask(0);
    auto platform = NewPlatform();
    auto window = std::make_unique<zmap::MainWindow>(*platform);
    DocumentOf(*window).SetCell(3, 4, 9);
    DocumentOf(*window).EndStep();
    ASSERT_TRUE(CopyWritten(*platform));
    ::umask(umask);

    const fs::path copy = Copies().at(0);
    for (const fs::path& file : {copy, fs::path(copy.string() + ".lock")}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << file;
    }
    window.reset();
}

TEST_F(CrashRecoveryWindowTest, ACopyThatCannotBeWrittenIsSaidInTheStatusLineAndSavingGoesOn) {
    fs::remove_all(recovery);
    WriteBytes(recovery, "a file where the folder was");
    const std::string map = folder.File("castle.zmp");
    WriteBytes(map, zmap::MapFileContent(zmap::MapTextOf(zmap::Map{})));
    auto platform = NewPlatform();
    auto window = std::make_unique<zmap::MainWindow>(*platform, map);
    window->show();
    DocumentOf(*window).SetCell(3, 4, 9);
    DocumentOf(*window).EndStep();
    platform->nowMs += 3000;
    // The real locks: no lock file can be made there.
    const std::string said = std::string(zmap::kUnprotectedText) + "the recovery folder " +
                             recovery + " cannot be written";
    EXPECT_TRUE(QTest::qWaitFor([&] { return CaptionsOf(*window).status == said; }, 3000));
    auto* status = window->findChild<QLabel*>(QStringLiteral("Lbl_Status"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), said);

    Item(*window, "SaveItm")->trigger();
    EXPECT_FALSE(DocumentOf(*window).IsDirty());
    EXPECT_EQ(ReadBytes(map), zmap::MapFileContent(zmap::MapTextOf(DocumentOf(*window).Grid())));
    EXPECT_TRUE(platform->messages.empty());
    window.reset();
}

TEST_F(CrashRecoveryWindowTest, OtherMapsAreOfferedOnceTheWindowIsUpAndExitEndsTheCopy) {
    zmap::RecoveryCopy left;
    left.madeAtMs = 1766380000000;
    left.name = "Untitled";
    left.grid.Set(0, 0, 5);
    WriteBytes(recovery + "/copy-7.zmaprecovery", zmap::RecoveryCopyBytes(left));

    auto platform = NewPlatform();
    platform->answers.push_back(zmap::MessageAnswer::Yes);
    auto window = std::make_unique<zmap::MainWindow>(*platform);
    EXPECT_TRUE(platform->messages.empty());  // not before the start-up map is shown
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(DocumentOf(*window).Grid(), left.grid);
    EXPECT_TRUE(DocumentOf(*window).IsDirty());
    ASSERT_EQ(Copies().size(), 1u);  // the window's own copy now
    EXPECT_NE(Copies()[0].filename(), "copy-7.zmaprecovery");

    platform->answers.push_back(zmap::MessageAnswer::Discard);
    Item(*window, "ExitItm")->trigger();
    EXPECT_TRUE(Copies().empty());
    window.reset();
}

}  // namespace
