/*
 * These tests run the old-map conversion window against a scripted platform and real files in
 * temporary folders. The platform notes which inputs are enabled at the moment a message appears,
 * and an event filter logs the order in which they change, so the tests can tell what happens
 * before, during and after a conversion. The list of six input names ties these together: the
 * snapshots, the expected order and the log all follow its order. The fixture opens one dialog per
 * test and closes it while the platform it uses still exists.
 */
#include "qt/dialogs/ConvertDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/OldMapConverter.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"

namespace {

// The six inputs that a conversion disables and enables again, in that order.
const std::vector<std::string> kInputs = {"Txt_LoadPath",   "Txt_SavePath",   "Txt_MapName",
                                          "Cmd_BrowseLoad", "Cmd_BrowseSave", "Cmd_Convert"};

// Records, when a message is shown, which of the six inputs are enabled at that moment.
class WatchingPlatform : public zmap::test_support::FakePlatform {
  public:
    // Must point at the dialog before a message is shown, since ShowMessage searches it without a
    // null check; SetUp sets it.
    QWidget* window = nullptr;
    // One entry per message, at the same index as in messages, with its flags in the order of
    // kInputs.
    std::vector<std::vector<bool>> enabledAtMessage;

    // Takes the snapshot inside the call, while the dialog is still waiting for the answer, and
    // then lets the base class record the message and give the answer.
    zmap::MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                    zmap::MessageButtons buttons) override {
        std::vector<bool> enabled;
        for (const std::string& name : kInputs) {
            enabled.push_back(
                window->findChild<QWidget*>(QString::fromStdString(name))->isEnabled());
        }
        enabledAtMessage.push_back(enabled);
        return FakePlatform::ShowMessage(text, title, buttons);
    }
};

// Collects the order in which the inputs change their enabled state.
class EnabledChangeLog : public QObject {
  public:
    std::vector<std::string> changes;  // "-Name" when disabled, "+Name" when enabled

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends this event after the state has changed, so isEnabled already gives the new
        // state.
        if (event->type() == QEvent::EnabledChange) {
            // The cast holds because the filter is installed on widgets only; keep it so.
            auto* widget = static_cast<QWidget*>(watched);
            changes.push_back((widget->isEnabled() ? "+" : "-") +
                              widget->objectName().toStdString());
        }
        // False lets the event go on to the widget, so that logging changes nothing.
        return false;
    }
};

class ConvertDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The platform's window is still null while the constructor runs, so a message shown from
        // there would crash the snapshot.
        dialog = new zmap::ConvertDialog(platform, &mainWindow);
        platform.window = dialog;
        dialog->show();
    }
    void TearDown() override {
        // The pointer is null if the test has already got rid of the dialog.
        if (dialog) {
            dialog->close();
        }
        // Runs a pending deletion now, before the fixture's members are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QLineEdit* Text(const char* name) const {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QPushButton* Button(const char* name) const {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::vector<bool> AllEnabled() const { return std::vector<bool>(kInputs.size(), true); }
    // Reads the same flags as the platform's snapshot, but at the time of the call, so after a
    // click it shows the state once the message has been dismissed.
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (const std::string& name : kInputs) {
            enabled.push_back(
                dialog->findChild<QWidget*>(QString::fromStdString(name))->isEnabled());
        }
        return enabled;
    }

    // Comes before the platform and so is destroyed after it; TearDown closes the dialog so that
    // it isn't left to this parent.
    QWidget mainWindow;
    WatchingPlatform platform;
    QPointer<zmap::ConvertDialog> dialog;
};

TEST_F(ConvertDialogTest, WindowHasItsNameCaptionAndControlPlaces) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form_Convert"));
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Convert A \"Super Zandu v1.2\" Map To QVX 89:");
    EXPECT_EQ(dialog->size(), QSize(312, 232));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
    EXPECT_EQ(dialog->windowType(), Qt::Tool) << "no task-bar entry, kept over its owner";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), &mainWindow);

    const struct {
        const char* name;
        const char* kind;
        QRect place;
        const char* text;
        // A size of 0 skips the font check below, so those controls' font sizes are not tested.
        double pointSize;  // 0: the window's own size
    } controls[] = {
        {"Lbl_Step1", "QLabel", {8, 8, 289, 17}, "Step 1: Choose A KT1.2 Map To Convert:", 9.75},
        {"Txt_LoadPath", "QLineEdit", {8, 24, 265, 21}, "C:\\", 9.75},
        {"Cmd_BrowseLoad", "QPushButton", {272, 24, 33, 21}, "...", 0},
        {"Lbl_Step2", "QLabel", {8, 56, 289, 17}, "Step 2: Choose A Place To Save QVX Map:", 9.75},
        {"Txt_SavePath", "QLineEdit", {8, 72, 265, 24}, "C:\\", 9.75},
        {"Cmd_BrowseSave", "QPushButton", {272, 72, 33, 21}, "...", 0},
        {"Lbl_Step3",
         "QLabel",
         {8, 104, 289, 17},
         "Step 3: Choose An On-calc Variable Name:",
         9.75},
        {"Txt_MapName", "QLineEdit", {8, 120, 97, 24}, "untitled", 9.75},
        {"Lbl_Step4", "QLabel", {8, 152, 289, 17}, "Step 4: Convert!", 9.75},
        {"Cmd_Convert", "QPushButton", {8, 168, 297, 41}, "Convert!", 12},
        {"Pic_Progress", "QWidget", {8, 208, 297, 17}, "", 0},
    };
    for (const auto& c : controls) {
        QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_STREQ(widget->metaObject()->className(), c.kind) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        // Stays empty for a widget that is none of the three kinds, which is what the table
        // expects of Pic_Progress.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            text = box->text();
        }
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
        if (c.pointSize > 0) {
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.pointSize) << c.name;
        }
    }
    // The same length as the name field that the conversion test reads from the written file.
    EXPECT_EQ(Text("Txt_MapName")->maxLength(), 8);
}

TEST_F(ConvertDialogTest, MapNameTakesAtMostEightCharacters) {
    QLineEdit* name = Text("Txt_MapName");
    // The box starts with "untitled", which already fills all eight places, so without clearing it
    // nothing typed would get in.
    name->clear();
    QTest::keyClicks(name, "levelnine");
    EXPECT_EQ(name->text(), QStringLiteral("levelnin"));
}

// In a QDialog, Return normally presses a default or auto-default button, so the window has to
// prevent that for its three boxes.
TEST_F(ConvertDialogTest, ReturnInATextBoxPressesNoButton) {
    // setFocus takes effect only in the active window.
    QApplication::setActiveWindow(dialog);
    for (const char* name : {"Txt_LoadPath", "Txt_SavePath", "Txt_MapName"}) {
        Text(name)->setFocus();
        QTest::keyClick(Text(name), Qt::Key_Return);
    }
    // A pressed button would leave a trace in one of these lists: the browse buttons ask for a
    // path and Convert shows a message.
    EXPECT_TRUE(platform.openDialogs.empty());
    EXPECT_TRUE(platform.saveDialogs.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConvertDialogTest, BrowseButtonsFillTheirBoxesAndCancelKeepsTheText) {
    platform.openPaths = {"/maps/old.8xp", ""};
    platform.savePaths = {"/out/new", ""};
    for (int round = 0; round < 2; ++round) {  // a chosen path, then a cancelled dialog
        QTest::mouseClick(Button("Cmd_BrowseLoad"), Qt::LeftButton);
        QTest::mouseClick(Button("Cmd_BrowseSave"), Qt::LeftButton);
        // Expects the same text in both rounds; in the second, a box that took over the cancelled
        // result would be empty.
        EXPECT_EQ(Text("Txt_LoadPath")->text(), QStringLiteral("/maps/old.8xp")) << round;
        EXPECT_EQ(Text("Txt_SavePath")->text(), QStringLiteral("/out/new")) << round;
    }
    // ASSERT, because the entries are indexed right after.
    ASSERT_EQ(platform.openDialogs.size(), 2u);
    ASSERT_EQ(platform.saveDialogs.size(), 2u);
    EXPECT_EQ(platform.openDialogs[0].filter, "Ti-83 Executables |*.8xp;");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Ti-89 Data Variable |*.89e;");
    EXPECT_TRUE(platform.messages.empty());
}

// The load path is checked first, so with both empty only its message appears. "C:\" is enough to
// pass this check, which looks for an empty text and not for a usable file.
TEST_F(ConvertDialogTest, EmptyPathsReportOnlyTheFirstAndLeaveTheInputsEnabled) {
    const struct {
        const char* load;
        const char* save;
        const char* message;
    } cases[] = {
        {"", "", "Invalid Load Path"},
        {"", "C:\\", "Invalid Load Path"},
        {"C:\\", "", "Invalid Save Path"},
    };
    for (const auto& c : cases) {
        // Both lists are cleared together, because the checks below read index 0 of each for the
        // current case.
        platform.messages.clear();
        platform.enabledAtMessage.clear();
        Text("Txt_LoadPath")->setText(QString::fromLatin1(c.load));
        Text("Txt_SavePath")->setText(QString::fromLatin1(c.save));
        QTest::mouseClick(Button("Cmd_Convert"), Qt::LeftButton);

        ASSERT_EQ(platform.messages.size(), 1u) << c.message;
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].title, "Error:");
        EXPECT_EQ(platform.messages[0].buttons, zmap::MessageButtons::Ok);
        // The inputs are still enabled while the message shows, so the paths are checked before
        // anything is disabled.
        EXPECT_EQ(platform.enabledAtMessage[0], AllEnabled()) << c.message;
        EXPECT_EQ(Enabled(), AllEnabled()) << c.message;
    }
}

// An old program file: its headers (the signature first), three cells (5, 42, 7), empty cells
// up to a map's 3,216 and a closing word.
const QByteArray kOldProgram = QByteArray("**TI83F*") + QByteArray(97, '\x7f') +
                               QByteArray("\x05\x00\x2a\x00\x07\x00", 6) +
                               QByteArray(2 * (3216 - 3), '\0') + QByteArray("\x11\x22", 2);

// The input is 105 header bytes, then 3,216 cells of two bytes each with the low byte first (5 is
// 05 00), then two closing bytes: 105 + 6,432 + 2 = 6,539 bytes.
TEST_F(ConvertDialogTest, ConvertingWritesTheVariableWithTheInputsDisabledUntilDismissed) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("old.8xp"));
    const QString output = folder.filePath(QStringLiteral("converted"));  // used as typed
    {
        // The inner scope closes the file, so its bytes are written out before the converter opens
        // it.
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOldProgram);
    }
    Text("Txt_LoadPath")->setText(input);
    Text("Txt_SavePath")->setText(output);
    Text("Txt_MapName")->setText(QStringLiteral("lvl2"));

    // Lives only as long as the test body; Qt drops a destroyed object from the filter lists, so
    // TearDown's closing is not logged.
    EnabledChangeLog log;
    for (const std::string& name : kInputs) {
        dialog->findChild<QWidget*>(QString::fromStdString(name))->installEventFilter(&log);
    }
    QTest::mouseClick(Button("Cmd_Convert"), Qt::LeftButton);

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Converting Complete!");
    EXPECT_EQ(platform.messages[0].title, "Done:");
    // All six are disabled while the message is up, so they come back only after it has been
    // dismissed.
    EXPECT_EQ(platform.enabledAtMessage[0], std::vector<bool>(kInputs.size(), false));
    EXPECT_EQ(Enabled(), AllEnabled());
    // Twelve entries: the six names with "-", then the same six in the same order with "+". An
    // input switched twice or out of turn would break the match.
    std::vector<std::string> expectedOrder;
    for (const char* sign : {"-", "+"}) {
        for (const std::string& name : kInputs) {
            expectedOrder.push_back(sign + name);
        }
    }
    EXPECT_EQ(log.changes, expectedOrder);

    // The window hands the converter its three texts: the file is what the converter makes of
    // this input under the name typed into Txt_MapName.
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    std::string expectedOutput;
    // The expected bytes come from the converter itself, so this checks what the window passes on,
    // not the file format. The size is given explicitly because the input contains zero bytes.
    const zmap::Result expected = zmap::ConvertOldMapBytes(
        std::string_view(kOldProgram.constData(), static_cast<std::size_t>(kOldProgram.size())),
        "lvl2", expectedOutput);
    ASSERT_TRUE(expected.Ok()) << expected.error;
    EXPECT_EQ(written.toStdString(), expectedOutput);
    // Checked apart from the converter's result: four letters and four zero bytes fill the
    // eight-byte field at offset 64.
    EXPECT_EQ(written.mid(64, 8), QByteArray("lvl2\0\0\0\0", 8)) << "name from Txt_MapName";
    // Nothing appended to the path, and nothing else left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("converted"), QStringLiteral("old.8xp")}));
}

TEST_F(ConvertDialogTest, AFailedConversionReportsItAndEnablesTheInputsAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("converted.89e"));
    // The path is not empty, so it passes the first check and fails only when the file is to be
    // read. That is why the inputs are already disabled when this error shows, unlike with an
    // empty path.
    Text("Txt_LoadPath")->setText(folder.filePath(QStringLiteral("missing.8xp")));
    Text("Txt_SavePath")->setText(output);
    QTest::mouseClick(Button("Cmd_Convert"), Qt::LeftButton);

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Error:");
    EXPECT_EQ(platform.enabledAtMessage[0], std::vector<bool>(kInputs.size(), false));
    EXPECT_EQ(Enabled(), AllEnabled());
    // A failed conversion must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
