#include "cli/Invocation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace zmap::cli {

namespace {

// Arguments are bytes, not necessarily UTF-8 (a path may be anything). Latin-1 maps each byte
// to one character and back, so every value leaves the parser exactly as it came in.
QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// An option's name as it is typed: one letter after "-", a word after "--".
std::string Spelled(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + ToBytes(name);
}

std::string Joined(const std::vector<std::string_view>& words) {
    std::string joined;
    for (const std::string_view word : words) {
        joined += (joined.empty() ? "" : " ") + std::string(word);
    }
    return joined;
}

}  // namespace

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
                             ? QCommandLineOption(FromBytes(option.name))
                             : QCommandLineOption(FromBytes(option.name), QString(),
                                                  FromBytes(option.valueName)));
    }
    QStringList list{QStringLiteral("zmap")};
    for (const std::string& argument : arguments) {
        list.append(FromBytes(argument));
    }
    const bool parsed = parser.parse(list);

    Invocation call;
    if (parser.isSet(help)) {
        call.help = true;
        return call;
    }
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            err << "zmap: " << command << " has no option " << Spelled(unknown.front()) << '\n';
        } else {
            err << "zmap: " << ToBytes(parser.errorText()) << '\n';
        }
        return std::nullopt;
    }
    for (const OptionSpec& option : options) {
        const QString name = FromBytes(option.name);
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
        call.values.emplace(option.name, ToBytes(values.front()));
    }
    for (const QString& operand : parser.positionalArguments()) {
        call.operands.push_back(ToBytes(operand));
    }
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
