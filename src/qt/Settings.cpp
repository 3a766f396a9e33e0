#include "qt/Settings.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zmap {

namespace {

const QString kRecentKey = QStringLiteral("files/recent");
const QString kLastFolderKey = QStringLiteral("files/lastFolder");

}  // namespace

FileHistory LoadFileHistory() {
    const QSettings settings;
    // A value of the wrong type converts to an empty list or text; FileHistory drops whatever
    // is no absolute path.
    std::vector<std::string> recent;
    for (const QString& path : settings.value(kRecentKey).toStringList()) {
        recent.push_back(path.toStdString());
    }
    return FileHistory(recent, settings.value(kLastFolderKey).toString().toStdString());
}

void StoreFileHistory(const FileHistory& history) {
    QStringList recent;
    for (const std::string& path : history.Recent()) {
        recent.append(QString::fromStdString(path));
    }
    QSettings settings;
    settings.setValue(kRecentKey, recent);
    settings.setValue(kLastFolderKey, QString::fromStdString(history.LastFolder()));
}

}  // namespace zmap
