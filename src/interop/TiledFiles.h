#pragma once

#include <functional>
#include <string>

#include "base/Result.h"
#include "interop/TmxReader.h"
#include "interop/TmxWriter.h"
#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// Writes picture as a PNG file at path, atomically; a failure's sentence names the path (the
// caller's PNG writer: this layer has Qt Core only).
using PngFileWriter = std::function<Result(const Canvas& picture, const std::string& path)>;

// The files of a Tiled map beside tmxPath: the tileset picture (kTilesetPictureName) and,
// unless the map embeds its tileset, the TSX (kTilesetFileName), then the map itself, each
// written atomically. Maps written into one folder share the one tileset, whose files are the
// same for every map. A failure says which file could not be written; files written before it
// stay, a file that failed keeps its previous content.
Result WriteTiledMap(const std::string& tmxPath, const Map& grid, const TmxWriteOptions& options,
                     const Pictures& pictures, const PngFileWriter& writePng);

// Reads a tileset file named by a map in folder (ending in its separator, "" for the current
// folder): a relative source is relative to folder; at most kMaxTiledFileBytes.
TilesetFileReader TilesetFilesIn(const std::string& folder);

// The TMX file at path (at most kMaxTiledFileBytes) read by ReadTmx, an external tileset taken
// from beside it (a relative source is relative to the map's folder). level is written only on
// success.
Result ReadTiledMap(const std::string& path, TmxLevel& level);

}  // namespace zmap
