#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "base/Version.h"

namespace zmap {

namespace {

// Arguments are bytes, not necessarily UTF-8 (a file name may be anything). Latin-1 maps each
// byte to one character and back, so a path comes out of the parser exactly as it went in.
QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// An option's name as it was typed: one letter after "-", a word after "--".
std::string Spelled(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + ToBytes(name);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    QStringList list{QStringLiteral("zmapedit")};
    for (const std::string& argument : arguments) {
        list.append(FromBytes(argument));
    }
    const bool parsed = parser.parse(list);

    CommandLine result;
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    if (!parsed) {
        result.action = CommandLine::Action::UsageError;
        const QStringList unknown = parser.unknownOptionNames();
        result.error = unknown.isEmpty() ? "zmapedit: " + ToBytes(parser.errorText())
                                         : "zmapedit: unknown option " + Spelled(unknown.front());
        return result;
    }
    const QStringList maps = parser.positionalArguments();
    if (maps.size() > 1) {
        result.action = CommandLine::Action::UsageError;
        result.error = "zmapedit: opens one map, not " + std::to_string(maps.size());
        return result;
    }
    // An empty first argument (as a launcher may pass for a missing %f) names no map.
    if (!maps.isEmpty() && !maps.front().isEmpty()) {
        result.path = ToBytes(maps.front());
    }
    return result;
}

std::string UsageText() {
    return "Usage: zmapedit [MAP.zmp]\n"
           "Opens the level editor, loading MAP.zmp when it is given: a map of 16 rows of 501\n"
           "cells painted with the palette's pieces, saved as .zmp and exported as the\n"
           "calculator's variable file.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "  --             end of the options (for a map whose name starts with -)\n"
           "Qt's own options (-platform NAME, -style NAME, ...) are taken too.\n"
           "Exit status: 0 when the editor ends normally, 2 for a usage error.\n";
}

std::string VersionText() {
    return std::string("zmapedit ") + kVersion + "\n";
}

}  // namespace zmap
