/*
 * Moves maps between disk and the editor: content is read whole and parsed into a grid, and the
 * editor takes over the path and name only once both have worked.
 */
#include "document/MapFile.h"

#include "document/MapText.h"

namespace zmap {

FileResult WriteTextFile(const std::string& path, std::string_view mapText) {
    return WriteFileAtomically(path, MapFileContent(mapText));
}

FileResult ReadTextFile(const std::string& path, std::string& text) {
    return ReadWholeFile(path, text);
}

FileResult LoadMapFile(const std::string& path, Map& grid) {
    std::string text;
    FileResult read = ReadTextFile(path, text);
    if (!read.ok()) {
        return read;
    }
    ParseResult parsed = ParseMapText(text, grid);
    // The parser's error becomes the result's error, so an empty one makes ok() true.
    return {std::move(parsed.error)};
}

bool LoadMap(Editor& editor, Platform& platform, const std::string& path) {
    // The live grid is the parse target, which relies on a failed load leaving it untouched.
    const FileResult loaded = LoadMapFile(path, editor.Grid);
    if (!loaded.ok()) {
        platform.ShowMessage(std::string(kLoadErrorText) + "\n" + path + "\n" + loaded.error,
                             kLoadErrorTitle, MessageButtons::Ok);
        return false;
    }
    editor.FilePath = path;
    editor.HasFilePath = true;
    editor.MapName = GetMapName(path);
    return true;
}

}  // namespace zmap
