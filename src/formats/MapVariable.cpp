#include "formats/MapVariable.h"

#include "model/TileCatalogue.h"
#include "formats/VariableFile.h"
#include "formats/Windows1252.h"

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

std::optional<std::string> CalcNameBytes(std::string_view calcName) {
    return EncodeWindows1252(FirstCharacters(calcName, kNameFieldSize));
}

std::string UnencodableNameReason(std::string_view calcName) {
    return "the on-calc name \"" + std::string(calcName) +
           "\" holds a character that has no Windows-1252 code";
}

std::optional<std::string> BuildMapVariable(const Map& grid, std::string_view calcName) {
    const std::optional<std::string> name = CalcNameBytes(calcName);
    if (!name) {
        return std::nullopt;
    }
    return BuildVariableFile(*name, kMapContentLength, EncodeMapContent(grid));
}

}  // namespace zmap
