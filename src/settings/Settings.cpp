#include "settings/Settings.h"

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
#include <memory>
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
// can be (or does not exist yet). QFileInfo follows a link to what it leads to.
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

// The file a default QSettings of this application would use on this system, as QSettings
// names it, worked out without one: QSettings reads its file as soon as it is made.
QString UsersSettingsFile() {
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty()) {
        organization = QStringLiteral("Unknown Organization");
    }
    const QString application = QCoreApplication::applicationName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + u'/' + organization + (application.isEmpty() ? QString() : u'/' + application) +
           QStringLiteral(".conf");
}

// The file this use of the settings may read and write: the user's, or the stand-in. Looked at
// afresh for each use, since the file may have been replaced since the last one.
QString CheckedSettingsFile() {
    const QString users = UsersSettingsFile();
    if (SettingsFileProblem(QFileInfo(users)).empty()) {
        return users;
    }
    // Should no temporary folder be had, a file below /dev/null, which nobody can make, keeps
    // nothing.
    static const QTemporaryDir kStandIn;
    return (kStandIn.isValid() ? kStandIn.path() : QStringLiteral("/dev/null/none")) +
           QStringLiteral("/settings.conf");
}

// NativeFormat names the same INI text as a default QSettings writes; given a file name, QSettings
// reads that file alone.
std::unique_ptr<QSettings> OpenCheckedSettings() {
    return std::make_unique<QSettings>(CheckedSettingsFile(), QSettings::NativeFormat);
}

}  // namespace

Settings::~Settings() {
    if (changes_.empty()) {
        return;
    }
    const std::unique_ptr<QSettings> settings = OpenCheckedSettings();
    for (const auto& [key, value] : changes_) {
        settings->setValue(key, value);
    }
}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
        if (it->first == key) {
            return it->second;
        }
    }
    return OpenCheckedSettings()->value(key, fallback);
}

void Settings::SetValue(const QString& key, const QVariant& value) {
    changes_.emplace_back(key, value);
}

std::string SettingsFileReport() {
    const QString fileName = UsersSettingsFile();
    const std::string problem = SettingsFileProblem(QFileInfo(fileName));
    if (problem.empty()) {
        return {};
    }
    return "Settings not read or saved: " + QDir::toNativeSeparators(fileName).toStdString() + " " +
           problem;
}

FileHistory LoadFileHistory() {
    const Settings settings;
    // A value of the wrong type converts to an empty list or text; FileHistory drops whatever
    // is no absolute path.
    return FileHistory(LoadedList(settings.Value(kRecentKey)),
                       Loaded(settings.Value(kLastFolderKey)));
}

void StoreFileHistory(const FileHistory& history) {
    Settings settings;
    settings.SetValue(kRecentKey, StoredList(history.Recent()));
    settings.SetValue(kLastFolderKey, Stored(history.LastFolder()));
}

MapOptionsMemory LoadMapOptionsMemory() {
    return MapOptionsMemory::FromLines(LoadedList(Settings().Value(kMapOptionsKey)));
}

void StoreMapOptionsMemory(const MapOptionsMemory& memory) {
    Settings().SetValue(kMapOptionsKey, StoredList(memory.Lines()));
}

}  // namespace zmap
