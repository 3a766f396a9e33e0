// zmap export and zmap convert: the calculator variable written exactly as File > Export and
// the converter window write it (the same functions), with the output path used as given.

#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "formats/CalcName.h"
#include "formats/MapVariable.h"
#include "formats/OldMapConverter.h"
#include "storage/Files.h"
#include "storage/VariableFiles.h"

namespace zmap::cli {

namespace {

// The --name given (default "untitled"), or nothing after printing why the calculator would
// refuse it.
std::optional<std::string> CalcNameOption(const Invocation& call, std::ostream& err) {
    const std::string name = call.Value("name").value_or("untitled");
    if (const Result valid = ValidateCalcName(name); !valid.Ok()) {
        err << "zmap: " << valid.error << '\n';
        return std::nullopt;
    }
    return name;
}

}  // namespace

int RunExport(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> name = CalcNameOption(call, err);
    if (!name) {
        return kUsage;
    }
    const std::optional<Map> grid = LoadMap(call.operands[0], err);
    if (!grid) {
        return kFailed;
    }
    const std::string& target = call.operands[1];
    if (IsStandardStream(target)) {
        out << *BuildMapVariable(*grid, *name);
        return FinishOutput(out, err);
    }
    const Result written = WriteMapVariableFile(*grid, *name, target);
    if (!written.Ok()) {
        err << "zmap: " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

int RunConvert(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> name = CalcNameOption(call, err);
    if (!name) {
        return kUsage;
    }
    const std::string& source = call.operands[0];
    const std::string& target = call.operands[1];
    if (!IsStandardStream(source) && !IsStandardStream(target)) {
        const Result converted = ConvertOldMapFile(source, target, *name);
        if (!converted.Ok()) {
            err << "zmap: " << converted.error << '\n';
            return kFailed;
        }
        return kOk;
    }
    // The same steps with the standard input or output in place of a file.
    const std::string sourceName = IsStandardStream(source) ? "standard input" : source;
    std::string input;
    if (const Result read = ReadInput(source, input); !read.Ok()) {
        err << "zmap: Could not read " << sourceName << ": " << read.error << '\n';
        return kFailed;
    }
    std::string output;
    if (const Result converted = ConvertOldMapBytes(input, *name, output); !converted.Ok()) {
        err << "zmap: Could not convert " << sourceName << ": " << converted.error << ".\n";
        return kFailed;
    }
    if (IsStandardStream(target)) {
        out << output;
        return FinishOutput(out, err);
    }
    if (const Result written = WriteFileAtomically(target, output); !written.Ok()) {
        err << "zmap: Could not write " << target << ": " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace zmap::cli
