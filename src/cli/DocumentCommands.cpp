// zmap text, save and info: the map file read and written exactly as the editor does.

#include <map>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "model/MapText.h"
#include "model/TileCatalogue.h"
#include "storage/MapFile.h"

namespace zmap::cli {

int RunText(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        return kUsage;
    }
    const std::optional<Map> grid = LoadMap(args[0], err);
    if (!grid) {
        return kFailed;
    }
    out << MapTextOf(*grid);
    return FinishOutput(out, err);
}

int RunSave(const Arguments& args, std::ostream&, std::ostream& err) {
    if (args.size() != 2) {
        return kUsage;
    }
    const std::optional<Map> grid = LoadMap(args[0], err);
    if (!grid) {
        return kFailed;
    }
    // Atomic, so a failed write leaves no partial output and any previous file intact.
    const Result written = WriteTextFile(args[1], MapTextOf(*grid));
    if (!written.ok()) {
        err << "zmap: Could not write " << args[1] << ": " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

// Prints, one item per line:
//   name NAME          the map name derived from the path (may contain blanks)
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

}  // namespace

int RunInfo(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        return kUsage;
    }
    const std::optional<Map> grid = LoadMap(args[0], err);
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
    out << "name " << GetMapName(args[0]) << '\n' << "filled " << filled << '\n';
    for (const auto& [code, count] : codeCounts) {
        out << "code " << code << ' ' << count << ' ' << PiecesOfCode(code) << '\n';
    }
    return FinishOutput(out, err);
}

}  // namespace zmap::cli
