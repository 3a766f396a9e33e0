#include "qt/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace zmap {

namespace {

const QString kRecentKey = QStringLiteral("files/recent");
const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kMapOptionsKey = QStringLiteral("maps/options");

// Why the settings file cannot be used, as the end of a sentence that names it; empty when it
// can be (or does not exist yet).
std::string SettingsFileProblem(const QFileInfo& file) {
    if (!file.exists()) {
        return {};
    }
    if (file.isDir()) {
        return "is a folder";
    }
    if (!file.isFile()) {
        return "is not a regular file";
    }
    if (file.size() > kMaxSettingsBytes) {
        return "is larger than 1 MiB";
    }
    return {};
}

// The file a default QSettings of this application uses on this system, as QSettings names it.
// QSettings reads its file as soon as it is made, so the name is worked out without one.
QString SettingsFileName() {
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty()) {
        organization = QStringLiteral("Unknown Organization");
    }
    const QString application = QCoreApplication::applicationName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + u'/' + organization + (application.isEmpty() ? QString() : u'/' + application) +
           QStringLiteral(".conf");
}

}  // namespace

std::string KeepSettingsFileSafe() {
    const QString fileName = SettingsFileName();
    const std::string problem = SettingsFileProblem(QFileInfo(fileName));
    if (problem.empty()) {
        return {};
    }
    // The stand-in keeps what is set during the run (the recent maps, the grid); should no
    // temporary folder be had, a folder below /dev/null, which nobody can make, keeps nothing.
    static QTemporaryDir standIn;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       standIn.isValid() ? standIn.path() : QStringLiteral("/dev/null/none"));
    return "Settings not read or saved: " + QDir::toNativeSeparators(fileName).toStdString() + " " +
           problem;
}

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

MapOptionsMemory LoadMapOptionsMemory() {
    const QSettings settings;
    std::vector<std::string> lines;
    for (const QString& line : settings.value(kMapOptionsKey).toStringList()) {
        lines.push_back(line.toStdString());
    }
    return MapOptionsMemory::FromLines(lines);
}

void StoreMapOptionsMemory(const MapOptionsMemory& memory) {
    QStringList lines;
    for (const std::string& line : memory.Lines()) {
        lines.append(QString::fromStdString(line));
    }
    QSettings settings;
    settings.setValue(kMapOptionsKey, lines);
}

}  // namespace zmap
