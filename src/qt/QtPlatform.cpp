/*
 * Answers the program's platform requests with Qt calls, turning UTF-8 std::string into QString on
 * the way in and back on the way out. The dialogs are modal over parent_ and return only once the
 * user has answered, so callers get the result directly. The recovery locks are the state kept
 * here between calls, in recoveryLocks_.
 */
#include "qt/QtPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "qt/QtFileFilter.h"

namespace zmap {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

MessageAnswer QtPlatform::ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons) {
    if (buttons == MessageButtons::Ok) {
        QMessageBox::information(parent_, Q(title), Q(text), QMessageBox::Ok);
        return MessageAnswer::Ok;
    }
    // Anything but Yes counts as No, so closing the question without choosing is a refusal
    // whichever button is the default.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent_, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
        buttons == MessageButtons::YesNoDefaultYes ? QMessageBox::Yes : QMessageBox::No);
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// An accepted but empty answer is an empty string; only a cancelled question gives nullopt.
std::optional<std::string> QtPlatform::AskText(const std::string& prompt,
                                               const std::string& title) {
    bool accepted = false;
    const QString text = QInputDialog::getText(parent_, Q(title), Q(prompt), QLineEdit::Normal,
                                               QString(), &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    return text.toStdString();
}

// A cancelled dialog gives an empty string.
std::string QtPlatform::OpenFileDialog(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(parent_, Q(request.title), Q(request.initialName),
                                        Q(ToQtFileFilter(request.filter)))
        .toStdString();
}

std::string QtPlatform::SaveFileDialog(const FileDialogRequest& request) {
    // Qt asks before replacing a file unless told not to; the request says which it wants.
    const QFileDialog::Options options =
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent_, Q(request.title), Q(request.initialName),
                                        Q(ToQtFileFilter(request.filter)), nullptr, options)
        .toStdString();
}

// Asks the window system for the keys held right now; keyboardModifiers() would tell only the
// state as of the last event received.
bool QtPlatform::IsShiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

// True means the desktop took the request, not that a viewer has shown the file.
bool QtPlatform::OpenTextViewer(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

std::string QtPlatform::ProgramFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

// A file that is missing or cannot be removed is passed over silently, as the result is dropped.
void QtPlatform::DeleteFile(const std::string& path) {
    QFile::remove(Q(path));
}

std::string QtPlatform::RecoveryFolder() {
    return PrivateRecoveryFolder();
}

bool QtPlatform::LockRecoveryCopy(const std::string& copyPath) {
    return recoveryLocks_.Lock(copyPath);
}

void QtPlatform::UnlockRecoveryCopy(const std::string& copyPath) {
    recoveryLocks_.Unlock(copyPath);
}

std::int64_t QtPlatform::NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Takes milliseconds since the epoch, as NowMs gives them, and writes local time on a 24-hour
// clock: 0 reads 1970-01-01 01:00:00 in a zone one hour ahead of UTC.
std::string QtPlatform::TimeText(std::int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toStdString();
}

}  // namespace zmap
