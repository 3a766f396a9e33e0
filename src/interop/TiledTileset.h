#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// The palette as a Tiled tileset. The tile ID rule: the tileset's tile N is palette slot N
// (0..97), so in the map, whose only tileset starts at global ID 1, a cell holds slot + 1 and
// an empty cell 0. Each tile carries the piece's name ("name", a string) and, for the 95 slots
// that have one, its tile code ("code", an int) as properties.
inline constexpr std::uint32_t kFirstGid = 1;
inline constexpr int kTilePixels = 16;
inline constexpr int kTilesetColumns = 14;  // 14 x 7 tiles: 224 x 112 pixels
inline constexpr std::string_view kTilesetName = "zmap pieces";
inline constexpr std::string_view kTilesetFileName = "zmap-pieces.tsx";
inline constexpr std::string_view kTilesetPictureName = "zmap-pieces.png";
inline constexpr std::string_view kNameProperty = "name";
inline constexpr std::string_view kCodeProperty = "code";

// The colour Tiled makes transparent in the tileset picture ("trans"), which no piece uses:
// the parts of a tile's square that its piece leaves uncovered.
inline constexpr Pixel kTransparentColour = Rgb(255, 0, 255);

// The global tile ID of a grid cell: 0 for an empty cell or a value that is no slot.
std::uint32_t GidOfCell(int16_t cell);

// The tileset picture: tile N at column N % 14, row N / 14, holding what the map view draws of
// slot N inside its own cell at 100 % (a picture stretched to the cell's width, standing on the
// cell's bottom edge; of a taller picture the part inside the cell, of a raised or shorter one
// the cell's uncovered part in kTransparentColour).
Canvas TilesetPicture(const Pictures& pictures);

// The tileset as a TSX document, its picture at pictureSource (relative to the TSX's folder).
std::string TilesetDocument(std::string_view pictureSource);

}  // namespace zmap
