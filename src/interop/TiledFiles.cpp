/*
 * Connects the map and tileset documents to the file system. Writing goes from the picture through
 * the optional tileset file to the map and stops at the first failure, so the map is replaced only
 * once the files it relies on are there. Reading loads the map's bytes and hands the parser a
 * callback, through which an external tileset is loaded only if the map names one.
 */
#include "interop/TiledFiles.h"

#include "interop/TiledTileset.h"
#include "storage/Files.h"

namespace zmap {

namespace {

// The folder part of path, ending in its separator ("" for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Puts the path before the reason, for file writes. The picture writer's failure skips this step
// because its sentence already names the path.
Result Written(const Result& result, const std::string& path) {
    if (result.Ok()) {
        return result;
    }
    return Result::Failure("Could not write " + path + ": " + result.error);
}

}  // namespace

Result WriteTiledMap(const std::string& tmxPath, const Map& grid, const TmxWriteOptions& options,
                     const Pictures& pictures, const PngFileWriter& writePng) {
    const std::string folder = FolderOf(tmxPath);
    const std::string picturePath = folder + std::string(kTilesetPictureName);
    if (Result r = writePng(TilesetPicture(pictures), picturePath); !r.Ok()) {
        return r;
    }
    if (!options.embedTileset) {
        const std::string tsxPath = folder + std::string(kTilesetFileName);
        const Result r =
            Written(WriteFileAtomically(tsxPath, TilesetDocument(kTilesetPictureName)), tsxPath);
        if (!r.Ok()) {
            return r;
        }
    }
    return Written(WriteFileAtomically(tmxPath, TmxDocument(grid, options)), tmxPath);
}

Result ReadTiledMap(const std::string& path, TmxLevel& level) {
    std::string bytes;
    const Result read = ReadWholeFile(path, bytes, kMaxTiledFileBytes);
    if (!read.Ok()) {
        return read;
    }
    return ReadTmx(bytes, TilesetFilesIn(FolderOf(path)), level);
}

TilesetFileReader TilesetFilesIn(const std::string& folder) {
    // The folder is captured by value, since the returned function outlives this call and its
    // argument.
    return [folder](const std::string& source, std::string& tsx) {
        // A source starting with a slash is taken as it stands; others, including an empty one,
        // are appended to the folder.
        const std::string tsxPath = !source.empty() && source[0] == '/' ? source : folder + source;
        const Result result = ReadWholeFile(tsxPath, tsx, kMaxTiledFileBytes);
        if (!result.Ok()) {
            return Result::Failure("the tileset file " + source +
                                   " cannot be read: " + result.error);
        }
        return result;
    };
}

}  // namespace zmap
