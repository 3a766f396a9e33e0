#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/StandardOutput.h"
#include "cli/Invocation.h"

namespace zmap::cli {

// Exit statuses of the tool.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // an input unreadable or unparsable, an output unwritable
inline constexpr int kUsage = 2;   // a usage error; the command has printed the line naming it

// Each command receives its parsed arguments (the operand count already checked) and returns
// an exit status. A failure prints one line to err and leaves no output file behind; a usage
// error (a bad option value) prints the one line that names it, and main adds where to look.

// Flushes what a command printed to out and returns kOk; when the output could not be written
// (a full disk, a device error), prints why to err and returns kFailed.
inline int FinishOutput(std::ostream& out, std::ostream& err) {
    return FlushStandardOutput(out, err, "zmap") ? kOk : kFailed;
}

int RunText(const Invocation& call, std::ostream& out, std::ostream& err);
int RunSave(const Invocation& call, std::ostream& out, std::ostream& err);
int RunInfo(const Invocation& call, std::ostream& out, std::ostream& err);
int RunExport(const Invocation& call, std::ostream& out, std::ostream& err);
int RunConvert(const Invocation& call, std::ostream& out, std::ostream& err);
int RunRender(const Invocation& call, std::ostream& out, std::ostream& err);
int RunScreen(const Invocation& call, std::ostream& out, std::ostream& err);
int RunGreys(const Invocation& call, std::ostream& out, std::ostream& err);
int RunPieces(const Invocation& call, std::ostream& out, std::ostream& err);
int RunTmx(const Invocation& call, std::ostream& out, std::ostream& err);
int RunImport(const Invocation& call, std::ostream& out, std::ostream& err);
int RunScreens(const Invocation& call, std::ostream& out, std::ostream& err);
int RunVersion(const Invocation& call, std::ostream& out, std::ostream& err);

// What a command is to the command line: its name, the operands it takes in order, its options
// and the lines the usage shows for it. A new command is one entry of CommandTable() and its
// Run function.
struct CommandSpec {
    std::string_view name;
    std::vector<std::string_view> operands;  // e.g. {"MAP", "OUT"}: exactly these many
    std::vector<OptionSpec> options;
    std::string_view usage;  // its lines of the usage, each ending in a line break
    int (*run)(const Invocation&, std::ostream&, std::ostream&);
};

// Every command, in the order the usage lists them.
const std::vector<CommandSpec>& CommandTable();

// The whole usage, as --help prints it.
std::string UsageText();

}  // namespace zmap::cli
