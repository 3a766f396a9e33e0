#include "qt/system/RecoveryLocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zmap {

bool RecoveryLocks::Lock(const std::string& copyPath) {
    if (held_.count(copyPath) != 0) {
        return true;
    }
    const QString lockPath = QString::fromStdString(copyPath + ".lock");
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Age alone never makes a lock stale: an editor may run for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return false;
    }
    // QLockFile makes the file as the umask says; like the copy, it is for its user alone.
    QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
    held_.emplace(copyPath, std::move(lock));
    return true;
}

void RecoveryLocks::Unlock(const std::string& copyPath) {
    held_.erase(copyPath);  // QLockFile removes its file as it goes
}

std::string PrivateRecoveryFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) {
        return {};
    }
    const QString folder = data + QStringLiteral("/recovery");
    constexpr QFile::Permissions kOwnerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir().mkdir(folder, kOwnerOnly);  // created private, with no moment open to others
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || !QFile::setPermissions(folder, kOwnerOnly)) {
        return {};
    }
    return folder.toStdString();
}

}  // namespace zmap
