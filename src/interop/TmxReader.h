#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "interop/TmxWriter.h"
#include "model/Map.h"

namespace zmap {

// A TMX map is some 40 KB as Tiled writes ours and a TSX some 15 KB; anything beyond this is
// refused before it is parsed.
inline constexpr std::size_t kMaxTiledFileBytes = std::size_t{1} << 20;

// What a TMX map gives the editor: its cells and its map properties (as strings, in order).
struct TmxLevel {
    Map grid;
    std::vector<TmxProperty> properties;
};

// Reads the tileset file a map names (its source attribute, as written) into bytes.
using TilesetFileReader = std::function<Result(const std::string& source, std::string& bytes)>;

// Reads a TMX document of the form TmxDocument writes, as Tiled may write it back: a finite
// orthogonal map of 501 x 16 cells of 16 x 16 pixels, one tileset (in the map or a TSX file
// read through readTileset) of the palette's 98 tiles of 16 x 16 pixels, whose tiles' "name"
// properties, where present, are the palette's names, and one tile layer of 501 x 16 cells in
// CSV or base64, raw or compressed with zlib or gzip. Anything else is refused with one
// sentence saying why: malformed XML, a document type declaration (so no entity is ever
// expanded), another root, size, orientation or tile size, an infinite map, several tilesets or
// layers, other kinds of layers, a tileset that is not the palette's or cannot be read, tiles
// outside the tileset, flipped or rotated tiles. level is written only on success.
Result ReadTmx(std::string_view bytes, const TilesetFileReader& readTileset, TmxLevel& level);

}  // namespace zmap
