/*
 * Joins the map text form to the whole-file reads and writes, passing their errors on unchanged.
 */
#include "storage/MapFile.h"

#include "model/MapText.h"

namespace zmap {

Result WriteTextFile(const std::string& path, std::string_view mapText) {
    return WriteFileAtomically(path, MapFileContent(mapText));
}

Result ReadTextFile(const std::string& path, std::string& text) {
    return ReadWholeFile(path, text);
}

Result LoadMapFile(const std::string& path, Map& grid) {
    std::string text;
    // An unreadable file returns before the parse, so grid is never handed over.
    Result read = ReadTextFile(path, text);
    if (!read.Ok()) {
        return read;
    }
    Result parsed = ParseMapText(text, grid);
    return {std::move(parsed.error)};
}

}  // namespace zmap
