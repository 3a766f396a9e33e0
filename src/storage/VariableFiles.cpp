/*
 * Both functions build the whole output in memory before writing it, and stop at the first stage
 * that fails. The error then names the path concerned: the old file for reading and converting,
 * the new one for writing.
 */
#include "storage/VariableFiles.h"

#include <optional>

#include "formats/MapVariable.h"
#include "formats/OldMapConverter.h"
#include "storage/Files.h"

namespace zmap {

Result WriteMapVariableFile(const Map& grid, std::string_view calcName, const std::string& path) {
    const Result validName = ValidateCalcName(calcName);
    if (!validName.Ok()) {
        return Result::Failure("Could not write " + path + ": " + validName.error + ".");
    }
    // The name check has to stay ahead of this line, which dereferences the built variable without
    // a test of its own.
    const Result written = WriteFileAtomically(path, *BuildMapVariable(grid, calcName));
    if (!written.Ok()) {
        return Result::Failure("Could not write " + path + ": " + written.error);
    }
    return Result::Success();
}

Result ConvertOldMapFile(const std::string& loadPath, const std::string& savePath,
                         std::string_view calcName) {
    std::string input;
    const Result read = ReadWholeFile(loadPath, input);
    if (!read.Ok()) {
        return Result::Failure("Could not read " + loadPath + ": " + read.error);
    }
    std::string output;
    // The input is already whole in memory, so loadPath and savePath may name the same file.
    const Result converted = ConvertOldMapBytes(input, calcName, output);
    if (!converted.Ok()) {
        return Result::Failure("Could not convert " + loadPath + ": " + converted.error + ".");
    }
    const Result written = WriteFileAtomically(savePath, output);
    if (!written.Ok()) {
        return Result::Failure("Could not write " + savePath + ": " + written.error);
    }
    return Result::Success();
}

}  // namespace zmap
