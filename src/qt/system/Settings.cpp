#include "qt/system/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <string>
#include <vector>

namespace zmap {

namespace {

const QString kRecentKey = QStringLiteral("files/recent");
const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kMapOptionsKey = QStringLiteral("maps/options");

// Paths (and lines holding them) are the system's bytes, which need not be valid UTF-8. One
// that is valid is kept as text, as it always was; one that is not as its bytes, which QSettings
// writes as "@ByteArray(...)".
bool IsUtf8(const std::string& text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

QVariant Stored(const std::string& text) {
    if (IsUtf8(text)) {
        return QString::fromStdString(text);
    }
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Loaded(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }
    return value.toString().toStdString();  // another type converts to its text or to nothing
}

// A list stays a QStringList, written as before, unless one of its texts is not UTF-8.
QVariant StoredList(const std::vector<std::string>& texts) {
    QStringList strings;
    QVariantList values;
    bool allText = true;
    for (const std::string& text : texts) {
        allText = allText && IsUtf8(text);
        strings.append(QString::fromStdString(text));
        values.append(Stored(text));
    }
    return allText ? QVariant(strings) : QVariant(values);
}

std::vector<std::string> LoadedList(const QVariant& value) {
    std::vector<std::string> texts;
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList()) {
            texts.push_back(Loaded(item));
        }
    } else if (value.typeId() == QMetaType::QByteArray) {
        texts.push_back(Loaded(value));  // a list of one is written as that one
    } else {
        for (const QString& text : value.toStringList()) {
            texts.push_back(text.toStdString());
        }
    }
    return texts;
}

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
    KeepSettingsFileSafe();  // read and written afresh each time, so looked at each time
    const QSettings settings;
    // A value of the wrong type converts to an empty list or text; FileHistory drops whatever
    // is no absolute path.
    return FileHistory(LoadedList(settings.value(kRecentKey)),
                       Loaded(settings.value(kLastFolderKey)));
}

void StoreFileHistory(const FileHistory& history) {
    KeepSettingsFileSafe();  // read and written afresh each time, so looked at each time
    QSettings settings;
    settings.setValue(kRecentKey, StoredList(history.Recent()));
    settings.setValue(kLastFolderKey, Stored(history.LastFolder()));
}

MapOptionsMemory LoadMapOptionsMemory() {
    KeepSettingsFileSafe();  // read and written afresh each time, so looked at each time
    const QSettings settings;
    return MapOptionsMemory::FromLines(LoadedList(settings.value(kMapOptionsKey)));
}

void StoreMapOptionsMemory(const MapOptionsMemory& memory) {
    KeepSettingsFileSafe();  // read and written afresh each time, so looked at each time
    QSettings settings;
    settings.setValue(kMapOptionsKey, StoredList(memory.Lines()));
}

}  // namespace zmap
