// The file history kept in the application's settings, on a settings file of this test program
// alone (see QtTestEnvironment).
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <string>
#include <vector>

#include "support/QtTestEnvironment.h"

namespace {

using Paths = std::vector<std::string>;

class SettingsTest : public ::testing::Test {
  protected:
    // Removed before as well as after each test, so a file left by a run that was cut short cannot
    // reach the next one.
    void SetUp() override { QFile::remove(FileName()); }
    void TearDown() override { QFile::remove(FileName()); }

    static QString FileName() { return QSettings().fileName(); }
    // A failed ASSERT leaves this helper but not the test that called it. The bytes are flushed
    // and the file closed when the QFile goes out of scope.
    static void WriteSettingsFile(const QByteArray& bytes) {
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << FileName().toStdString();
        file.write(bytes);
    }
};

TEST_F(SettingsTest, TheHistoryComesBackAsStoredWithSpacesAndNonAsciiLetters) {
    zmap::FileHistory history;
    history.Remember("/maps/Ch\xC3\xA2teau d'\xC3\xA9t\xC3\xA9/niveau 1.zmp");
    history.Remember("/maps/\xE6\x97\xA5\xE6\x9C\xAC/a, b; \"c\".zmp");
    zmap::StoreFileHistory(history);

    const zmap::FileHistory loaded = zmap::LoadFileHistory();
    EXPECT_EQ(loaded.Recent(), history.Recent());
    EXPECT_EQ(loaded.LastFolder(), "/maps/\xE6\x97\xA5\xE6\x9C\xAC");
    // The comma and semicolon in the second path must not split it: two paths remembered, two
    // entries stored.
    EXPECT_EQ(QSettings().value(QStringLiteral("files/recent")).toStringList().size(), 2);
}

TEST_F(SettingsTest, PathsThatAreNotUtf8ComeBackWithTheirOwnBytes) {
    // The bytes FE and FF occur in no valid UTF-8 text, so a plain conversion to QString and back
    // would lose them.
    for (const Paths& recent :
         {Paths{"/maps/bad\xff.zmp"}, Paths{"/maps/ok.zmp", "/maps/dir\xfe/bad\xff.zmp"}}) {
        zmap::FileHistory history;
        // Recent() lists the newest path first, so the paths are remembered from last to first. In
        // the second list the damaged path goes in first and /maps/ok.zmp last, which puts ok.zmp
        // at the front.
        for (auto it = recent.rbegin(); it != recent.rend(); ++it) {
            history.Remember(*it);
        }
        zmap::StoreFileHistory(history);
        const zmap::FileHistory loaded = zmap::LoadFileHistory();
        EXPECT_EQ(loaded.Recent(), recent);
        EXPECT_EQ(loaded.LastFolder(), history.LastFolder());
    }
}

TEST_F(SettingsTest, AMissingOrDamagedSettingsFileIsAnEmptyHistoryAndCanBeWrittenAgain) {
    struct Case {
        const char* what;
        QByteArray bytes;  // empty: no file at all
    };
    // The junk starts with a zero byte, so its length has to be passed along. Built from the
    // pointer alone, the QByteArray would be empty and the case would turn into "no file". The
    // length leaves out the terminating zero.
    static const char kJunk[] = "\x00\xff[files]\nrecent=@Variant(\x01\x02\n[[[\n=\n";
    const Case cases[] = {
        {"no file", QByteArray()},
        {"binary junk", QByteArray(kJunk, sizeof kJunk - 1)},
        {"values of another type",
         QByteArray("[files]\nrecent=@Variant(\\0\\0\\0\\x7f\\0\\0)\nlastFolder=@Invalid()\n")},
        {"a number for the list", QByteArray("[files]\nrecent=12\nlastFolder=\n")},
    };
    for (const Case& c : cases) {
        // The previous case ended by storing a history, which must not be there for this one.
        QFile::remove(FileName());
        if (!c.bytes.isEmpty()) {
            WriteSettingsFile(c.bytes);
        }
        const zmap::FileHistory loaded = zmap::LoadFileHistory();
        EXPECT_EQ(loaded.Recent(), Paths{}) << c.what;
        EXPECT_EQ(loaded.LastFolder(), "") << c.what;

        // After the failed read, storing must work again, and the reloaded list must hold the new
        // path alone, with nothing taken over from the damaged content.
        zmap::FileHistory history;
        history.Remember("/maps/level.zmp");
        zmap::StoreFileHistory(history);
        EXPECT_EQ(zmap::LoadFileHistory().Recent(), Paths{"/maps/level.zmp"}) << c.what;
    }
}

// An entry of the map options holds its path escaped, in plain ASCII; one whose line holds a raw
// byte (put there by hand or by another program) is damaged, and dropped whole rather than kept
// under the path that reading the settings' text makes of it.
TEST_F(SettingsTest, AMapOptionsEntryWithARawByteIsDroppedWhole) {
    const zmap::MapOptions options{"LEVEL", "Normal", "400", "White"};
    for (const QByteArray& raw : {QByteArray("\xff"), QByteArray("\xc3\xa9")}) {
        SCOPED_TRACE(raw.toHex().toStdString());
        zmap::MapOptionsMemory memory;
        memory.Remember("/maps/good.zmp", options);
        memory.Remember("/maps/badX.zmp", options);
        zmap::StoreMapOptionsMemory(memory);
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        ASSERT_EQ(bytes.count("badX"), 1) << bytes.toStdString();
        // A length of its own, too: QSettings reads a file again only when its size or its time
        // changed.
        bytes.replace("badX", "bad" + raw + "_");
        WriteSettingsFile(bytes);

        const zmap::MapOptionsMemory loaded = zmap::LoadMapOptionsMemory();
        EXPECT_EQ(loaded.Lines(),
                  std::vector<std::string>{zmap::EncodeEntry("/maps/good.zmp", options)});
        zmap::StoreMapOptionsMemory(loaded);
        EXPECT_EQ(zmap::LoadMapOptionsMemory().Lines().size(), 1u);
    }
}

}  // namespace
