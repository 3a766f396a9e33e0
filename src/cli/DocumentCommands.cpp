// zmap text, save and info: the map file read and written exactly as the editor does.

#include <map>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "base/AppIdentity.h"
#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "model/MapText.h"
#include "model/TileCatalogue.h"
#include "settings/Settings.h"
#include "storage/MapFile.h"

namespace zmap::cli {

int RunText(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::optional<Map> grid = LoadMap(call.operands[0], err);
    if (!grid) {
        return kFailed;
    }
    out << MapTextOf(*grid);
    return FinishOutput(out, err);
}

int RunSave(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::optional<Map> grid = LoadMap(call.operands[0], err);
    if (!grid) {
        return kFailed;
    }
    const std::string& target = call.operands[1];
    if (IsStandardStream(target)) {
        out << MapFileContent(MapTextOf(*grid));
        return FinishOutput(out, err);
    }
    // Atomic, so a failed write leaves no partial output and any previous file intact.
    const Result written = WriteTextFile(target, MapTextOf(*grid));
    if (!written.Ok()) {
        err << "zmap: Could not write " << target << ": " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

// Prints, one item per line:
//   file name NAME     the map's file name, without its folder and ".zmp" (may contain
//                      blanks); not for the standard input
//   calculator name NAME  the on-calculator name the editor remembers for the map, when it
//                      remembers the map's options (from its last save in the editor)
//   filled COUNT       the number of cells that are not empty
//   code CODE COUNT    for each tile code in use, in ascending order of code
namespace {

// The palette's names of the pieces a tile code stands for, in palette order; a code that two
// pieces share (they look different in the editor, the same in the file) names both.
std::string PiecesOfCode(int code) {
    std::string names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (TileCode(slot) == code) {
            names += (names.empty() ? "" : " / ") + std::string(PieceName(slot));
        }
    }
    return names;
}

// The on-calculator name the editor remembers for the map file at path, from the editor's own
// settings file (read through its gate, so that a pipe or a huge file there is not read).
std::optional<std::string> RememberedCalcName(const std::string& path) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    const std::optional<MapOptions> options = LoadMapOptionsMemory().Find(CanonicalMapPath(path));
    if (!options) {
        return std::nullopt;
    }
    return options->calcName;
}

}  // namespace

int RunInfo(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::string& path = call.operands[0];
    const std::optional<Map> grid = LoadMap(path, err);
    if (!grid) {
        return kFailed;
    }
    int filled = 0;
    std::map<int, int> codeCounts;
    for (const int16_t cell : grid->Cells()) {
        if (cell == kEmptyCell) {
            continue;
        }
        ++filled;
        // A loaded cell always holds a slot with a code; anything else is counted as filled only.
        if (const std::optional<int> code = TileCode(cell)) {
            ++codeCounts[*code];
        }
    }
    if (!IsStandardStream(path)) {
        out << "file name " << GetMapName(path) << '\n';
        if (const std::optional<std::string> calcName = RememberedCalcName(path)) {
            out << "calculator name " << *calcName << '\n';
        }
    }
    out << "filled " << filled << '\n';
    for (const auto& [code, count] : codeCounts) {
        out << "code " << code << ' ' << count << ' ' << PiecesOfCode(code) << '\n';
    }
    return FinishOutput(out, err);
}

}  // namespace zmap::cli
