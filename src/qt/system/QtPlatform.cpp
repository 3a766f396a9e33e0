/*
 * Answers the editor's platform requests with modal Qt dialogs, Qt's standard folders and the file
 * system. Text crosses over as UTF-8 through Q, while paths going to and from the file dialogs
 * pass through ShownPath and PathFromShown so that their bytes survive. A cancelled input or
 * choice dialog gives nullopt, a cancelled file dialog an empty path. The dialogs share parent_,
 * and the recovery locks live in recoveryLocks_ between calls.
 */
#include "qt/system/QtPlatform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>

#include "qt/system/PathBytes.h"
#include "qt/system/QtFileFilter.h"

namespace zmap {
namespace {

QString Q(const std::string& text) {
    // fromStdString reads UTF-8 and replaces invalid bytes, which is why the file dialogs get
    // their initial name from ShownPath instead.
    return QString::fromStdString(text);
}

}  // namespace

MessageAnswer QtPlatform::ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons) {
    if (buttons == MessageButtons::Ok) {
        QMessageBox::information(parent_, Q(title), Q(text), QMessageBox::Ok);
        return MessageAnswer::Ok;
    }
    if (buttons == MessageButtons::SaveDiscardCancel) {
        switch (QMessageBox::warning(parent_, Q(title), Q(text),
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                     QMessageBox::Save)) {
            case QMessageBox::Save:
                return MessageAnswer::Save;
            case QMessageBox::Discard:
                return MessageAnswer::Discard;
            // Escape or closing the box answers Cancel too, so neither saves nor discards
            // anything.
            default:
                return MessageAnswer::Cancel;
        }
    }
    if (buttons == MessageButtons::OkCancel) {
        // Cancel is the default button, so pressing Enter at once does not confirm the warning.
        return QMessageBox::warning(parent_, Q(title), Q(text),
                                    QMessageBox::Ok | QMessageBox::Cancel,
                                    QMessageBox::Cancel) == QMessageBox::Ok
                   ? MessageAnswer::Ok
                   : MessageAnswer::Cancel;
    }
    // Every other value of buttons is asked as a yes or no question, with No as the default unless
    // YesNoDefaultYes is given.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent_, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
        buttons == MessageButtons::YesNoDefaultYes ? QMessageBox::Yes : QMessageBox::No);
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> QtPlatform::AskText(const std::string& prompt, const std::string& title,
                                               const std::string& initial) {
    bool accepted = false;
    const QString text = QInputDialog::getText(parent_, Q(title), Q(prompt), QLineEdit::Normal,
                                               Q(initial), &accepted);
    // The flag tells a cancelled box from an empty text that was accepted; the returned string is
    // empty in both cases.
    if (!accepted) {
        return std::nullopt;
    }
    return text.toStdString();
}

std::optional<int> QtPlatform::AskNumber(const NumberRequest& request) {
    // The input dialog puts the focus in its spin box, and Enter accepts it.
    bool accepted = false;
    const int number =
        QInputDialog::getInt(parent_, Q(request.title), Q(request.prompt), request.initial,
                             request.minimum, request.maximum, 1, &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    // The minimum must not exceed the maximum, since std::clamp is undefined for such a range.
    return std::clamp(number, request.minimum, request.maximum);
}

// The dialogs answer in text: PathFromShown gives back the bytes of a name that is not UTF-8.
std::string QtPlatform::OpenFileDialog(const FileDialogRequest& request) {
    // On cancel Qt returns a null string, which PathFromShown passes on as an empty path.
    return PathFromShown(QFileDialog::getOpenFileName(parent_, Q(request.title),
                                                      ShownPath(request.initialName),
                                                      Q(ToQtFileFilter(request.filter))));
}

std::string QtPlatform::SaveFileDialog(const FileDialogRequest& request) {
    // Qt asks before replacing a file unless told not to; the request says which it wants.
    const QFileDialog::Options options =
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return PathFromShown(
        QFileDialog::getSaveFileName(parent_, Q(request.title), ShownPath(request.initialName),
                                     Q(ToQtFileFilter(request.filter)), nullptr, options));
}

std::optional<std::vector<int>> QtPlatform::AskChoices(const ChoicesRequest& request) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(Q(request.title));
    auto* form = new QFormLayout(&dialog);
    // Kept in the order of request.fields, so the answer at an index belongs to the field at that
    // index.
    std::vector<QComboBox*> lists;
    for (const ChoiceField& field : request.fields) {
        auto* list = new QComboBox(&dialog);
        list->setObjectName(Q(field.objectName));
        for (const std::string& option : field.options) {
            list->addItem(Q(option));
        }
        // A field without options has no current item, and -1 comes back as its choice.
        list->setCurrentIndex(field.chosen);
        form->addRow(Q(field.label), list);
        lists.push_back(list);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // The lists are children of the dialog on the stack, so their choices are read before this
    // method returns and destroys them.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::vector<int> chosen;
    for (const QComboBox* list : lists) {
        chosen.push_back(list->currentIndex());
    }
    return chosen;
}

bool QtPlatform::OpenTextViewer(const std::string& path) {
    // fromLocalFile takes the whole string as a path, so a "#" or "?" in a file name does not
    // start a fragment or query. The call does not wait for the viewer to close.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

std::string QtPlatform::ProgramFolder() {
    // The folder holding the executable, which need not be the current working directory.
    return QCoreApplication::applicationDirPath().toStdString();
}

void QtPlatform::DeleteFile(const std::string& path) {
    // The result is dropped, so a file that is already gone is no error.
    QFile::remove(Q(path));
}

bool QtPlatform::IsFolderWritable(const std::string& folder) {
    // Only a file made there tells for sure: the permission bits know nothing of read-only
    // mounts, and root passes them all.
    QTemporaryFile probe(Q(folder) + QStringLiteral("/.zmapedit-XXXXXX"));
    // Opening creates the file under a unique name in place of the X's, and probe's destructor
    // removes it again.
    return probe.open();
}

std::string QtPlatform::PrivateFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
}

bool QtPlatform::MakePrivateFolder(const std::string& folder) {
    constexpr QFile::Permissions kOwnerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString path = Q(folder);
    if (!QFileInfo(path).isDir()) {
        // The folders above are the user's cache folder and the application's own; the last one
        // is made open to the user alone from the start.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QDir().mkdir(path, kOwnerOnly);
    }
    // The folder itself decides, not the results of mkpath and mkdir: one that another process
    // made in the meantime counts as success.
    return QFileInfo(path).isDir();
}

std::string QtPlatform::RecoveryFolder() {
    return PrivateRecoveryFolder();
}

std::string QtPlatform::PrefabFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data location the answer stays empty; appending regardless would give "/prefabs"
    // at the root of the file system.
    return data.isEmpty() ? std::string() : (data + QStringLiteral("/prefabs")).toStdString();
}

bool QtPlatform::LockRecoveryCopy(const std::string& copyPath) {
    // A lock is held until it is unlocked or this object is destroyed, and locking the same copy
    // again meanwhile succeeds.
    return recoveryLocks_.Lock(copyPath);
}

void QtPlatform::UnlockRecoveryCopy(const std::string& copyPath) {
    recoveryLocks_.Unlock(copyPath);
}

std::int64_t QtPlatform::NowMs() {
    // This is wall-clock time, so it can jump when the system clock is set.
    return QDateTime::currentMSecsSinceEpoch();
}

std::string QtPlatform::TimeText(std::int64_t ms) {
    // The time is shown in the local time zone on a 24-hour clock: a quarter past two in the
    // afternoon ends in "14:15:00".
    return QDateTime::fromMSecsSinceEpoch(ms)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toStdString();
}

}  // namespace zmap
