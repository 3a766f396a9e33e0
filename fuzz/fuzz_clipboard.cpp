// Arbitrary bytes into both clipboard block readers. The sanitizers catch any read past the
// text; the checks below catch a failed read that changed the block, and a successful one that
// gave a block of the wrong shape or with a cell that is neither empty nor a usable piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/ClipboardBlock.h"
#include "model/TileCatalogue.h"

namespace {

const zmap::Block kUntouched{1, 2, {3, -1}};

void Check(const zmap::Result& result, const zmap::Block& block) {
    if (!result.Ok()) {
        if (!(block == kUntouched)) {
            std::abort();
        }
        return;
    }
    if (block.rows < 1 || block.rows > zmap::kRows || block.columns < 1 ||
        block.columns > zmap::kColumns ||
        block.cells.size() != static_cast<std::size_t>(block.rows * block.columns)) {
        std::abort();
    }
    for (const int16_t cell : block.cells) {
        if (cell != zmap::kEmptyCell && !zmap::TileCode(cell)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The readers refuse anything longer than the limit before looking at it.
    if (size > zmap::kLongestClipboardText + 1) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zmap::Block fromText = kUntouched;
    Check(zmap::ReadBlockText(text, fromText), fromText);
    zmap::Block fromData = kUntouched;
    Check(zmap::ReadBlockData(text, fromData), fromData);
    return 0;
}
