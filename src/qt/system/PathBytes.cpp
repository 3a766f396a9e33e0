/*
 * Turns path bytes into display text and finds the bytes again from text or an address. Text from
 * Qt is first tried as plain UTF-8; only if that names nothing and holds a replacement character
 * is the path rebuilt component by component against the folders on disk. An address skips text
 * altogether and is percent-decoded straight into bytes.
 */
#include "qt/system/PathBytes.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace zmap {

namespace {

namespace fs = std::filesystem;

std::string Bytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

bool Exists(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow the link, so a dangling symbolic link still counts as an
    // existing name.
    return fs::exists(fs::symlink_status(path, error));
}

// The name of the one entry of folder that shows as shown; empty when none or several do.
std::string EntryShownAs(const std::string& folder, const QString& shown) {
    std::string found;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().native();
        if (ShownPath(name) == shown) {
            if (!found.empty()) {
                // Two entries that show alike cannot be told apart, so neither is chosen.
                return {};
            }
            found = name;
        }
    }
    return found;
}

}  // namespace

QString ShownPath(const std::string& path) {
    // QFile::decodeName is the decoding Qt's own file dialog and folder listings use.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromShown(const QString& shown) {
    std::string whole = Bytes(shown);
    if (whole.empty() || Exists(whole) || !shown.contains(QChar::ReplacementCharacter)) {
        return whole;
    }
    // An absolute path begins with an empty part: "/maps/x" splits into "", "maps" and "x", and
    // path grows as "", "/maps", "/maps/x". Each lookup thus searches the folder already resolved.
    const QStringList parts = shown.split(u'/');
    std::string path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            path += '/';
        }
        std::string part = Bytes(parts[i]);
        if (!part.empty() && !Exists(path + part) &&
            parts[i].contains(QChar::ReplacementCharacter)) {
            const std::string folder = path.empty() ? std::string(".") : path;
            if (std::string entry = EntryShownAs(folder, parts[i]); !entry.empty()) {
                part = std::move(entry);
            }
        }
        path += part;
    }
    return path;
}

std::optional<std::string> LocalPathOf(const QUrl& url) {
    if (!url.isLocalFile()) {
        return std::nullopt;
    }
    // Decoding the still encoded path turns "%FF" into the single byte 0xFF, which a QString could
    // not hold.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace zmap
