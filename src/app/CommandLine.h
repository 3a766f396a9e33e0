#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zmap {

// What the editor's command line asks for: the map to open, or the help, or the version. The
// map is passed on as given, byte for byte (start-up drops one pair of double quotes around it,
// should the shell have left them). "--help" (or "-h") and "--version" may stand anywhere among
// the arguments; help wins over version, and both over a usage error, so that they are
// answered before anything else is looked at. Anything else that starts with "-" (except "-"
// itself), or a second map, is a usage error whose line says what is wrong; "--" ends the
// options, so that a map whose name starts with "-" can be named after it.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::optional<std::string> path;
    std::string error;  // for a usage error: "zmapedit: WHAT IS WRONG"
};

// arguments: everything after the program's own name, as bytes.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

}  // namespace zmap
