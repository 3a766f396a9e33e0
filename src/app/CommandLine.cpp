/*
 * Turns the arguments into one action and an optional map path, and supplies the help and version
 * texts.
 */
#include "app/CommandLine.h"

#include "base/Version.h"

namespace zmap {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    // An empty first argument counts as none: the action stays Run, without a path.
    if (arguments.empty() || arguments.front().empty()) {
        return result;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        result.action = CommandLine::Action::Help;
    } else if (first == "--version") {
        result.action = CommandLine::Action::Version;
    } else {
        // Any other text is the path, even with a leading dash; later arguments are ignored.
        result.path = first;
    }
    return result;
}

std::string UsageText() {
    return "Usage: zmapedit [MAP.zmp]\n"
           "Opens the map editor, loading MAP.zmp when it is given.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n";
}

std::string VersionText() {
    return std::string("zmapedit ") + kVersion + "\n";
}

}  // namespace zmap
