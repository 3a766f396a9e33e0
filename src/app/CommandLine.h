#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zmap {

// What the editor's command line asks for. The first argument is the map to open; it is passed
// on as given (start-up drops one pair of double quotes around it, should the shell have left
// them). "--help" (or "-h") and "--version" as the first argument print and end instead.
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    std::optional<std::string> path;
};

// arguments: everything after the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

}  // namespace zmap
