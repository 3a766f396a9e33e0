#pragma once

// The <tileset> element, shared by the TSX document and a map that embeds its tileset.

#include <QXmlStreamWriter>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zmap {

// Writes the whole <tileset> element; firstGid only for one embedded in a map.
void WriteTilesetElement(QXmlStreamWriter& xml, std::string_view pictureSource,
                         std::optional<std::uint32_t> firstGid);

// The TMX format version our documents declare.
inline constexpr const char* kTmxVersion = "1.8";

}  // namespace zmap
