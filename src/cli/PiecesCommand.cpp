// zmap pieces and zmap --version: what the tool knows without reading a map.

#include <cstddef>
#include <ostream>
#include <string_view>

#include "base/Version.h"
#include "cli/Commands.h"
#include "model/TileCatalogue.h"

namespace zmap::cli {

// Prints the catalogue, one tab-separated line per slot in slot order:
//   SLOT  CODE  WIDTHxHEIGHT  HEADING  NAME
// CODE is "-" for the slots without a tile code; HEADING is the caption the slot sits under in
// the palette: its group's name and a colon.
int RunPieces(const Invocation&, std::ostream& out, std::ostream& err) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        out << slot << '\t';
        if (entry.code == kNoTileCode) {
            out << '-';
        } else {
            out << entry.code;
        }
        out << '\t' << entry.width << 'x' << entry.height << '\t' << HeadingName(entry.heading)
            << ":\t" << entry.name << '\n';
    }
    return FinishOutput(out, err);
}

int RunVersion(const Invocation&, std::ostream& out, std::ostream& err) {
    out << "zmap " << kVersion << '\n';
    return FinishOutput(out, err);
}

}  // namespace zmap::cli
