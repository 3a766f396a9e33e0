#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/CalcName.h"
#include "model/Map.h"

namespace zmap {

// The content length field of an exported map: 16 x 501.
inline constexpr uint16_t kMapContentLength = 8016;

// The grid as the variable holds it: row 0 to 15, in each row column 0 to 500, one byte per
// cell with the cell's stored value (0 for empty, tile code + 1 otherwise). 8,016 bytes.
std::string EncodeMapContent(const Map& grid);

// The whole variable file of a map export, or nothing when ValidateCalcName refuses the name.
std::optional<std::string> BuildMapVariable(const Map& grid, std::string_view calcName);

}  // namespace zmap
