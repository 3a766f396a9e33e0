// zmap export and zmap convert: the calculator variable written exactly as File > Export and
// the converter window write it (the same functions), with the output path used as given.

#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "formats/CalcName.h"
#include "formats/OldMapConverter.h"
#include "storage/VariableFiles.h"

namespace zmap::cli {

namespace {

struct InOutName {
    std::string input, output;
    std::string name = "untitled";
};

// INPUT OUTPUT [--name NAME], the option anywhere after the command; nothing on a usage error,
// after printing the reason when it is a name that cannot be an on-calc name.
std::optional<InOutName> ParseInOutName(const Arguments& args, std::ostream& err) {
    InOutName parsed;
    std::vector<std::string> paths;
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--name") {
            if (named || i + 1 == args.size()) {
                return std::nullopt;
            }
            parsed.name = args[++i];
            named = true;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) {
        return std::nullopt;
    }
    if (const Result validName = ValidateCalcName(parsed.name); !validName.ok()) {
        err << "zmap: " << validName.error << '\n';
        return std::nullopt;
    }
    parsed.input = paths[0];
    parsed.output = paths[1];
    return parsed;
}

}  // namespace

int RunExport(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::optional<InOutName> parsed = ParseInOutName(args, err);
    if (!parsed) {
        return kUsage;
    }
    const std::optional<Map> grid = LoadMap(parsed->input, err);
    if (!grid) {
        return kFailed;
    }
    const Result written = WriteMapVariableFile(*grid, parsed->name, parsed->output);
    if (!written.ok()) {
        err << "zmap: " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

int RunConvert(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::optional<InOutName> parsed = ParseInOutName(args, err);
    if (!parsed) {
        return kUsage;
    }
    const Result converted = ConvertOldMapFile(parsed->input, parsed->output, parsed->name);
    if (!converted.ok()) {
        err << "zmap: " << converted.error << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace zmap::cli
