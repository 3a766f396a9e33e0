#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zmap::cli {

// One option of a command: "--NAME VALUE" (also "--NAME=VALUE") when it has a value name, a
// bare "--NAME" when it has none.
struct OptionSpec {
    std::string_view name;       // without the dashes
    std::string_view valueName;  // empty for an option without a value
};

// A command's arguments as the command line gave them, all as bytes: the operands in order,
// each option given with its value, each option without one that was given.
struct Invocation {
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;
    bool help = false;  // --help or -h stood somewhere among them

    std::optional<std::string> Value(std::string_view option) const;
    bool Flag(std::string_view option) const { return flags.contains(option); }
};

// Parses the arguments after a command's name with Qt's parser: the options in any order among
// the operands, "--NAME=VALUE" as "--NAME VALUE", "--" ending the options, "-" an operand (the
// standard input or output). On a usage error (an unknown option, a value missing or given
// twice, the wrong number of operands) prints the one line that names it, "zmap: ...", and
// returns nothing; --help anywhere is no error.
std::optional<Invocation> ParseInvocation(std::string_view command,
                                          const std::vector<std::string_view>& operands,
                                          const std::vector<OptionSpec>& options,
                                          const std::vector<std::string>& arguments,
                                          std::ostream& err);

}  // namespace zmap::cli
