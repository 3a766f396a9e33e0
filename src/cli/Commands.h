#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/StandardOutput.h"

namespace zmap::cli {

// Exit statuses of the tool.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // an input unreadable or unparsable, an output unwritable
inline constexpr int kUsage = 2;   // the caller prints the usage

// Each command receives the arguments after its own name and returns an exit status. Failures
// print one line to err and leave no output file behind.
using Arguments = std::vector<std::string>;

// Flushes what a command printed to out and returns kOk; when the output could not be written
// (a full disk, a device error), prints why to err and returns kFailed.
inline int FinishOutput(std::ostream& out, std::ostream& err) {
    return FlushStandardOutput(out, err, "zmap") ? kOk : kFailed;
}

int RunText(const Arguments& args, std::ostream& out, std::ostream& err);
int RunSave(const Arguments& args, std::ostream& out, std::ostream& err);
int RunInfo(const Arguments& args, std::ostream& out, std::ostream& err);
int RunExport(const Arguments& args, std::ostream& out, std::ostream& err);
int RunConvert(const Arguments& args, std::ostream& out, std::ostream& err);
int RunRender(const Arguments& args, std::ostream& out, std::ostream& err);
int RunScreen(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGreys(const Arguments& args, std::ostream& out, std::ostream& err);
int RunPieces(const Arguments& args, std::ostream& out, std::ostream& err);
int RunVersion(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zmap::cli
