/*
 * Turns the arguments into one CommandLine value and supplies the help and version texts, printing
 * nothing and never exiting itself. The parser gets an explicit list, so no QApplication is
 * needed: main calls it once before Qt starts, acting only on help and version, and again after Qt
 * has removed its own options, when a usage error counts.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "arguments/ArgumentBytes.h"
#include "base/Version.h"

namespace zmap {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The parser takes the first entry as the program's name and skips it, so one must be put in
    // front.
    QStringList list{QStringLiteral("zmapedit")};
    for (const std::string& argument : arguments) {
        list.append(ArgumentText(argument));
    }
    // parse, unlike process, reports a failure by returning false instead of ending the program.
    // The result is kept until help and version have been checked, since both win over an error.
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
        // Only the first unknown option is named; other failures use the parser's own text.
        result.error = unknown.isEmpty()
                           ? "zmapedit: " + ArgumentBytes(parser.errorText())
                           : "zmapedit: unknown option " + SpelledOption(unknown.front());
        return result;
    }
    const QStringList maps = parser.positionalArguments();
    // Empty arguments count too, so an empty one followed by a map is refused as two.
    if (maps.size() > 1) {
        result.action = CommandLine::Action::UsageError;
        result.error = "zmapedit: opens one map, not " + std::to_string(maps.size());
        return result;
    }
    // An empty first argument (as a launcher may pass for a missing %f) names no map.
    if (!maps.isEmpty() && !maps.front().isEmpty()) {
        result.path = ArgumentBytes(maps.front());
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
