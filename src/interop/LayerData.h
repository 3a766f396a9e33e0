#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace zmap {

// How a tile layer's cells are written inside its <data> element: comma-separated numbers, or
// the cells as little-endian 32-bit numbers in base64, raw or compressed with zlib or gzip.
enum class LayerEncoding { Csv, Base64, Base64Zlib, Base64Gzip };

// The encoding and compression attributes of <data> for an encoding ("" for no compression).
std::string_view EncodingAttribute(LayerEncoding encoding);
std::string_view CompressionAttribute(LayerEncoding encoding);

// The encoding a name given on the command line or in a dialog stands for: "csv", "base64",
// "zlib" or "gzip"; false for anything else.
bool LayerEncodingNamed(std::string_view name, LayerEncoding& encoding);

// The text inside <data> for the cells' global tile IDs, row by row from the top.
std::string EncodeLayerData(const std::vector<std::uint32_t>& gids, LayerEncoding encoding);

// The global tile IDs of exactly cellCount cells from the text of a <data> element with these
// encoding and compression attributes. Refuses, saying why, any other encoding or compression,
// data that does not decode, and data of more or fewer cells (a compressed layer is inflated
// no further than one byte past the cells it must hold). gids is written only on success.
Result DecodeLayerData(std::string_view text, std::string_view encoding,
                       std::string_view compression, std::size_t cellCount,
                       std::vector<std::uint32_t>& gids);

}  // namespace zmap
