#include "formats/MapVariable.h"

#include "formats/VariableFile.h"
#include "model/TileCatalogue.h"

namespace zmap {

std::string EncodeMapContent(const Map& grid) {
    std::string content;
    content.reserve(kCellCount);
    // Cells() is laid out row by row, column 0 first: the order the variable wants.
    for (const int16_t cell : grid.Cells()) {
        content.push_back(static_cast<char>(StoredCellValue(cell)));
    }
    return content;
}

std::optional<std::string> BuildMapVariable(const Map& grid, std::string_view calcName) {
    const std::optional<std::string> name = CalcNameBytes(calcName);
    if (!name) {
        return std::nullopt;
    }
    return BuildVariableFile(*name, kMapContentLength, EncodeMapContent(grid));
}

}  // namespace zmap
