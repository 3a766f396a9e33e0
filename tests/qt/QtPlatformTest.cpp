// The Qt platform's folders (whether one can be written, the user's private folder) and its
// message boxes.
#include "qt/system/QtPlatform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zmap::test_support::TempFolder;
using zmap::test_support::WriteBytes;

TEST(QtPlatformFolders, AFolderIsWritableOnlyWhenAFileCanBeMadeThere) {
    TempFolder folder;
    zmap::QtPlatform platform;
    EXPECT_TRUE(platform.IsFolderWritable(folder.Path()));
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "the probe was left behind";
    // Nothing creates "missing" under the temporary folder, so this is the case of a path that
    // does not exist.
    EXPECT_FALSE(platform.IsFolderWritable(folder.File("missing")));
    // Not even root can make a file there, whatever the permission bits say.
    EXPECT_FALSE(platform.IsFolderWritable("/proc"));
}

TEST(QtPlatformFolders, ThePrivateFolderIsTheUsersCacheFolderMadeForItsUserAlone) {
    zmap::QtPlatform platform;
    const std::string cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString();
    const std::string folder = platform.PrivateFolder();
    ASSERT_FALSE(cache.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The added slash makes the folder lie below the cache folder: for a cache of /h/.cache,
    // /h/.cache2/x would not pass.
    EXPECT_EQ(folder.rfind(cache + "/", 0), 0u) << folder << " is not below " << cache;

    // A folder left by an earlier run would hide whether the next call really creates one.
    // Removing a path that does not exist is no error.
    fs::remove_all(folder);
    ASSERT_TRUE(platform.MakePrivateFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    // The mask keeps the nine read, write and execute bits and drops bits such as setgid, which a
    // parent folder can hand down. What remains must be exactly 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(platform.MakePrivateFolder(folder));  // an existing folder is kept
    EXPECT_TRUE(platform.IsFolderWritable(folder));

    TempFolder other;
    // A plain file stands first at the wanted path itself, then in the place of its parent. No
    // folder can be made in either case, and both calls must report that.
    WriteBytes(other.File("file"), "in the way");
    EXPECT_FALSE(platform.MakePrivateFolder(other.File("file")));
    EXPECT_FALSE(platform.MakePrivateFolder(other.File("file/below")));
}

// Runs act on the next message box once it is up.
void WithNextBox(std::function<void(QMessageBox&)> act) {
    // ShowMessage blocks until its box is closed, so the timer has to be started before that call
    // and fires from the box's own event loop.
    auto* poll = new QTimer;
    // The function returns before the first timeout, so the lambda holds copies. What act itself
    // captures by reference must stay alive until the box has been handled.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // While no modal widget is up, the cast gives null and the next tick looks again.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopping before act runs keeps a later tick from acting twice. The timer is inside
            // its own signal here, so its deletion is left to the event loop.
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start(10);
}

// The desktop's own question before unsaved changes are lost: Save (the default), Discard,
// Cancel (also Escape).
TEST(QtPlatformMessages, SaveDiscardCancelIsTheStandardQuestion) {
    zmap::QtPlatform platform;
    const struct {
        QMessageBox::StandardButton press;  // NoButton: Escape
        zmap::MessageAnswer answer;
    } cases[] = {
        {QMessageBox::Save, zmap::MessageAnswer::Save},
        {QMessageBox::Discard, zmap::MessageAnswer::Discard},
        {QMessageBox::Cancel, zmap::MessageAnswer::Cancel},
        {QMessageBox::NoButton, zmap::MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        // Starts as false for each case, so a box that was never examined fails the check below.
        bool offered = false;
        WithNextBox([&](QMessageBox& box) {
            offered =
                box.standardButtons() ==
                    (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel) &&
                box.defaultButton() == static_cast<QAbstractButton*>(box.button(QMessageBox::Save));
            if (c.press == QMessageBox::NoButton) {
                // Ends the dialog without a click on a button, so Cancel has to come from the
                // closing itself.
                box.reject();
            } else {
                box.button(c.press)->click();
            }
        });
        EXPECT_EQ(platform.ShowMessage("Save The Changes To level Before Exiting?", "Exit?",
                                       zmap::MessageButtons::SaveDiscardCancel),
                  c.answer);
        EXPECT_TRUE(offered);
    }
}

// The question before a command loses cells: Cancel is the default, so a typed-ahead Enter
// loses nothing; Escape cancels too.
TEST(QtPlatformMessages, OkCancelDefaultsToCancel) {
    zmap::QtPlatform platform;
    const struct {
        int key;  // 0: the Ok button
        zmap::MessageAnswer answer;
    } cases[] = {
        {Qt::Key_Return, zmap::MessageAnswer::Cancel},
        {Qt::Key_Escape, zmap::MessageAnswer::Cancel},
        {0, zmap::MessageAnswer::Ok},
    };
    for (const auto& c : cases) {
        bool offered = false;
        WithNextBox([&](QMessageBox& box) {
            offered = box.standardButtons() == (QMessageBox::Ok | QMessageBox::Cancel) &&
                      box.defaultButton() ==
                          static_cast<QAbstractButton*>(box.button(QMessageBox::Cancel));
            if (c.key == 0) {
                box.button(QMessageBox::Ok)->click();
            } else {
                QTest::keyClick(&box, static_cast<Qt::Key>(c.key));
            }
        });
        EXPECT_EQ(platform.ShowMessage("Deleting 2 columns at column 3 removes 4 filled cells.",
                                       "Delete Columns", zmap::MessageButtons::OkCancel),
                  c.answer);
        EXPECT_TRUE(offered);
    }
}

// The number box has the focus in its spin box from the start: the number typed and Enter is
// the answer; Escape cancels.
TEST(QtPlatformDialogs, AskNumberTakesTheTypedNumberOnEnter) {
    zmap::QtPlatform platform;
    const struct {
        const char* typed;
        Qt::Key key;
        std::optional<int> answer;
    } cases[] = {
        {"20", Qt::Key_Return, 20},
        {"", Qt::Key_Return, 7},      // the number it started with
        {"401", Qt::Key_Enter, 401},  // the keypad's Enter, at the range's end
        {"20", Qt::Key_Escape, std::nullopt},
    };
    for (const auto& c : cases) {
        QString prompt;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &c, &prompt] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr || QApplication::focusWidget() == nullptr) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            prompt = box->labelText();
            QWidget* focus = QApplication::focusWidget();
            if (*c.typed != '\0') {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focus, QString::fromLatin1(c.typed));
            }
            QTest::keyClick(focus, c.key);
        });
        poll->start(10);
        EXPECT_EQ(platform.AskNumber({"How many?", "Insert Columns", 1, 401, 7}), c.answer)
            << c.typed;
        EXPECT_EQ(prompt.toStdString(), "How many?");
    }
}

// The box wraps its text at its own width; the recovery question's second sentence has a line
// of its own, so "No" is never parted from what it does.
TEST(QtPlatformMessages, TheRecoveryQuestionKeepsNoDiscardsThemOnOneLine) {
    zmap::QtPlatform platform;
    QStringList lines;
    WithNextBox([&](QMessageBox& box) {
        // The name Qt itself gives to the label that holds a message box's text.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            // QTextLayout does not break at '\n', so each paragraph gets a layout of its own.
            for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
                QTextLayout layout(paragraph, label->font());
                layout.beginLayout();
                // Lays the text out again at the label's width and font to find where it wraps. An
                // invalid line means the paragraph is used up.
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    // The width decides how many characters the line takes, so it must be set
                    // before the start and length are read.
                    line.setLineWidth(label->contentsRect().width());
                    lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
                }
                layout.endLayout();
            }
        }
        // Stands outside the null check so that the box is closed even when the label is not
        // found; otherwise ShowMessage would not return.
        box.button(QMessageBox::No)->click();
    });
    platform.ShowMessage(
        "Recover The Unsaved Changes To castle-of-the-mountain-king From 22/12/2026 11:27?\nNo "
        "Discards Them!\n/home/designer/levels/world one/castle-of-the-mountain-king.zmp",
        "Recover Map?", zmap::MessageButtons::YesNoDefaultYes);
    // Needs the sentence as one whole line, and also fails if no lines were collected, a case the
    // loop below would pass.
    EXPECT_TRUE(lines.contains(QStringLiteral("No Discards Them!")))
        << lines.join('|').toStdString();
    for (const QString& line : lines) {
        EXPECT_FALSE(line.endsWith(QStringLiteral(" No"))) << line.toStdString();
    }
}

}  // namespace
