// zmap pieces and zmap --version: what the tool knows without reading a map.

#include <cstddef>
#include <ostream>
#include <string_view>

#include "base/Version.h"
#include "cli/Commands.h"
#include "model/TileCatalogue.h"

namespace zmap::cli {

namespace {

// The caption of a slot's heading as the palette shows it ("Ground \ Solid:").
std::string_view CaptionOf(Heading heading) {
    for (const HeadingInfo& info : Headings()) {
        if (info.heading == heading) {
            return info.caption;
        }
    }
    return {};
}

}  // namespace

// Prints the catalogue, one tab-separated line per slot in slot order:
//   SLOT  CODE  WIDTHxHEIGHT  HEADING  NAME
// CODE is "-" for the slots without a tile code; HEADING is the caption the slot sits under.
int RunPieces(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        return kUsage;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        out << slot << '\t';
        if (entry.code == kNoTileCode) {
            out << '-';
        } else {
            out << entry.code;
        }
        out << '\t' << entry.width << 'x' << entry.height << '\t' << CaptionOf(entry.heading)
            << '\t' << entry.name << '\n';
    }
    return FinishOutput(out, err);
}

int RunVersion(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        return kUsage;
    }
    out << "zmap " << kVersion << '\n';
    return FinishOutput(out, err);
}

}  // namespace zmap::cli
