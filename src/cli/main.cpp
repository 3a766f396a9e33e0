// zmap: batch work on map files with the editor's own readers and writers. Needs no display.

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/Commands.h"

namespace {

// The second line of every usage error, after the one that names the fault.
constexpr std::string_view kTryHelp = "Try 'zmap --help'.\n";

int PrintUsage() {
    std::cout << zmap::cli::UsageText();
    return zmap::cli::FinishOutput(std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zmap::cli;
    // A write beyond the file-size limit then fails with EFBIG and is reported like any other
    // failed write, instead of the signal ending the program with its temporary file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        std::cerr << "zmap: no command given\n" << kTryHelp;
        return kUsage;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        return PrintUsage();
    }
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    for (const CommandSpec& command : CommandTable()) {
        if (command.name != name) {
            continue;
        }
        const std::optional<Invocation> call =
            ParseInvocation(command.name, command.operands, command.options, arguments, std::cerr);
        if (!call) {
            std::cerr << kTryHelp;
            return kUsage;
        }
        if (call->help) {
            return PrintUsage();
        }
        const int status = command.run(*call, std::cout, std::cerr);
        if (status == kUsage) {
            std::cerr << kTryHelp;
        }
        return status;
    }
    std::cerr << "zmap: unknown command '" << name << "'\n" << kTryHelp;
    return kUsage;
}
