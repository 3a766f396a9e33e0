#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interop/LayerData.h"
#include "model/Map.h"
#include "raster/Canvas.h"

namespace zmap {

// A map property: the options the editor keeps for a map besides its cells go in as these.
struct TmxProperty {
    std::string name, value;
    friend bool operator==(const TmxProperty&, const TmxProperty&) = default;
};
inline constexpr const char* kCalcNameProperty = "calculator name";
inline constexpr const char* kMapTypeProperty = "map type";
inline constexpr const char* kTimeProperty = "time";
inline constexpr const char* kBackgroundProperty = "background";

struct TmxWriteOptions {
    LayerEncoding encoding = LayerEncoding::Csv;
    bool embedTileset = false;  // the tileset inside the map instead of kTilesetFileName
    std::vector<TmxProperty> properties;
    std::optional<Pixel> background;  // the map's background colour, if it has one
};

// The level as a TMX document: an orthogonal, finite map of 501 x 16 cells of 16 x 16 pixels
// with the palette's tileset from global ID 1 (TiledTileset.h) and one tile layer, "Level".
std::string TmxDocument(const Map& grid, const TmxWriteOptions& options);

}  // namespace zmap
