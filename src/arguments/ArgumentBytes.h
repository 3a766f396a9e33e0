#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace zmap {

// A program's arguments are bytes, not necessarily UTF-8 (a path may be anything), and Qt's
// command-line parser takes text. Latin-1 maps each byte to one character and back, so every
// argument leaves the parser exactly as it came in.
inline QString ArgumentText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string ArgumentBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// An option's name as it is typed: one letter after "-", a word after "--".
inline std::string SpelledOption(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + ArgumentBytes(name);
}

}  // namespace zmap
