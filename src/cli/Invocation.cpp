/*
 * Turns the words after a command's name into an Invocation, checked against the operands and
 * options the command declares. Words go into Qt's parser as Latin-1 text and come back as the
 * same bytes, so paths that are not UTF-8 survive. The checks run in a fixed order: help, parse
 * errors, repeated values, then the operand count, and the first failure prints its line and ends
 * the parsing.
 */
#include "cli/Invocation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "arguments/ArgumentBytes.h"

namespace zmap::cli {

namespace {

std::string Joined(const std::vector<std::string_view>& words) {
    std::string joined;
    for (const std::string_view word : words) {
        joined += (joined.empty() ? "" : " ") + std::string(word);
    }
    return joined;
}

}  // namespace

// Nothing means the option was not given; "--name=" gives an empty string instead, which value_or
// does not replace with a default.
std::optional<std::string> Invocation::Value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<Invocation> ParseInvocation(std::string_view command,
                                          const std::vector<std::string_view>& operands,
                                          const std::vector<OptionSpec>& options,
                                          const std::vector<std::string>& arguments,
                                          std::ostream& err) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    for (const OptionSpec& option : options) {
        parser.addOption(option.valueName.empty()
                             ? QCommandLineOption(ArgumentText(option.name))
                             : QCommandLineOption(ArgumentText(option.name), QString(),
                                                  ArgumentText(option.valueName)));
    }
    // Qt's parser skips the first word as the program's name, so one is put there; otherwise the
    // first real argument would be lost.
    QStringList list{QStringLiteral("zmap")};
    for (const std::string& argument : arguments) {
        list.append(ArgumentText(argument));
    }
    const bool parsed = parser.parse(list);

    Invocation call;
    // Asked before the parse result, so that help wins over an unknown option or a missing
    // operand. The operands and values stay empty in that case.
    if (parser.isSet(help)) {
        call.help = true;
        return call;
    }
    if (!parsed) {
        // Only the first unknown option is named. Qt reads "-bg" as the letters b and g, so it is
        // reported as "-b".
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            err << "zmap: " << command << " has no option " << SpelledOption(unknown.front())
                << '\n';
        } else {
            err << "zmap: " << ArgumentBytes(parser.errorText()) << '\n';
        }
        return std::nullopt;
    }
    for (const OptionSpec& option : options) {
        const QString name = ArgumentText(option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        if (option.valueName.empty()) {
            call.flags.emplace(option.name);  // said twice, it is still said
            continue;
        }
        // Two values would leave one of them unused without a word.
        const QStringList values = parser.values(name);
        if (values.size() > 1) {
            err << "zmap: --" << option.name << " is given more than once\n";
            return std::nullopt;
        }
        // The option is set and has at most one value here, so front() has something to return.
        call.values.emplace(option.name, ArgumentBytes(values.front()));
    }
    for (const QString& operand : parser.positionalArguments()) {
        call.operands.push_back(ArgumentBytes(operand));
    }
    // With {"MAP", "OUT"} and one operand, save prints "zmap: save takes MAP OUT, not 1 argument".
    if (call.operands.size() != operands.size()) {
        err << "zmap: " << command << " takes "
            << (operands.empty() ? std::string("no arguments") : Joined(operands)) << ", not "
            << call.operands.size() << (call.operands.size() == 1 ? " argument" : " arguments")
            << '\n';
        return std::nullopt;
    }
    return call;
}

}  // namespace zmap::cli
