// Arbitrary bytes into the TMX reader, as the map and, when the map names a tileset file, as
// that file too. A failure must leave the level as it was; a map that is read must hold only
// slots and empty cells, and must read back the same once written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "interop/TiledTileset.h"
#include "interop/TmxReader.h"
#include "interop/TmxWriter.h"
#include "model/TileCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Half the runs take the palette's tileset file, half the input itself as that file.
    const bool ownTileset = size > 0 && (data[size - 1] & 1) != 0;
    const zmap::TilesetFileReader readTileset = [&](const std::string&, std::string& tsx) {
        tsx = ownTileset ? std::string(bytes) : zmap::TilesetDocument(zmap::kTilesetPictureName);
        return zmap::Result::Success();
    };
    zmap::TmxLevel level;
    level.properties = {{"unchanged", ""}};
    const zmap::Result result = zmap::ReadTmx(bytes, readTileset, level);
    if (!result.Ok()) {
        if (result.error.empty() || level.properties.size() != 1 || !(level.grid == zmap::Map{})) {
            std::abort();
        }
        return 0;
    }
    for (const int16_t cell : level.grid.Cells()) {
        if (cell < zmap::kEmptyCell || cell >= zmap::kSlotCount) {
            std::abort();
        }
    }
    zmap::TmxWriteOptions options;
    options.embedTileset = true;
    options.properties = level.properties;
    zmap::TmxLevel again;
    if (!zmap::ReadTmx(zmap::TmxDocument(level.grid, options), readTileset, again).Ok() ||
        !(again.grid == level.grid) || again.properties != level.properties) {
        std::abort();
    }
    return 0;
}
