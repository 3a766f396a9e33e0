// zmap tmx and zmap import: the level as a Tiled map over the palette's tileset, and a Tiled map
// of that form back into a map file.

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

#include "base/AppIdentity.h"
#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "formats/CalcName.h"
#include "interop/TiledFiles.h"
#include "model/MapText.h"
#include "pictures/PictureLoader.h"
#include "settings/Settings.h"
#include "storage/MapFile.h"
#include "view/Backgrounds.h"

namespace zmap::cli {

namespace {

// The options the editor remembers for the map file at path (read through the settings' gate),
// or those an untitled map starts with.
MapOptions RememberedOptions(const std::string& path) {
    if (IsStandardStream(path)) {
        return {};
    }
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    return LoadMapOptionsMemory().Find(CanonicalMapPath(path)).value_or(MapOptions{});
}

// The map properties of the four options: each as given on the command line, else as the editor
// remembers it for the map, else as an untitled map starts. The map's background colour is the
// background's, when that names one of the four.
std::optional<TmxWriteOptions> WriteOptionsOf(const Invocation& call, std::ostream& err) {
    TmxWriteOptions options;
    const std::string encoding = call.Value("encoding").value_or("csv");
    if (!LayerEncodingNamed(encoding, options.encoding)) {
        err << "zmap: --encoding takes csv, base64, zlib or gzip, not '" << encoding << "'\n";
        return std::nullopt;
    }
    options.embedTileset = call.Flag("embed-tileset");
    MapOptions map = RememberedOptions(call.operands[0]);
    if (const std::optional<std::string> name = call.Value("name")) {
        if (const Result valid = ValidateCalcName(*name); !valid.Ok()) {
            err << "zmap: " << valid.error << '\n';
            return std::nullopt;
        }
        map.calcName = *name;
    }
    if (const std::optional<std::string> background = call.Value("bg")) {
        if (!BackgroundOption(*background, err)) {
            return std::nullopt;
        }
        map.background = *background;
    }
    map.mapType = call.Value("type").value_or(map.mapType);
    map.time = call.Value("time").value_or(map.time);
    options.background = BackgroundColourNamed(map.background);
    options.properties = {{kCalcNameProperty, map.calcName},
                          {kMapTypeProperty, map.mapType},
                          {kTimeProperty, map.time},
                          {kBackgroundProperty, map.background}};
    return options;
}

}  // namespace

int RunTmx(const Invocation& call, std::ostream&, std::ostream& err) {
    const std::optional<TmxWriteOptions> options = WriteOptionsOf(call, err);
    if (!options) {
        return kUsage;
    }
    if (IsStandardStream(call.operands[1])) {
        err << "zmap: tmx writes the tileset's files beside the map, so the map cannot go to the "
               "standard output\n";
        return kUsage;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(call.operands[0], grid, pictures, err)) {
        return kFailed;
    }
    const PngFileWriter writePng = [](const Canvas& picture, const std::string& path) {
        std::string error;
        return SavePng(picture, path, error) ? Result::Success() : Result::Failure(error);
    };
    const Result written = WriteTiledMap(call.operands[1], grid, *options, pictures, writePng);
    if (!written.Ok()) {
        err << "zmap: " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

int RunImport(const Invocation& call, std::ostream& out, std::ostream& err) {
    const std::string& in = call.operands[0];
    const std::string& target = call.operands[1];
    TmxLevel level;
    Result read;
    if (IsStandardStream(in)) {
        // A tileset file it names is looked for from the current folder.
        std::string bytes;
        read = ReadInput(in, bytes);
        if (read.Ok()) {
            read = bytes.size() > kMaxTiledFileBytes
                       ? Result::Failure("the map is larger than 1 MiB")
                       : ReadTmx(bytes, TilesetFilesIn(""), level);
        }
    } else {
        read = ReadTiledMap(in, level);
    }
    if (!read.Ok()) {
        err << "zmap: cannot import " << (IsStandardStream(in) ? "the standard input" : in) << ": "
            << read.error << '\n';
        return kFailed;
    }
    if (IsStandardStream(target)) {
        out << MapFileContent(MapTextOf(level.grid));
        return FinishOutput(out, err);
    }
    // Atomic, so a failed write leaves no partial output and any previous file intact.
    if (const Result written = WriteTextFile(target, MapTextOf(level.grid)); !written.Ok()) {
        err << "zmap: Could not write " << target << ": " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace zmap::cli
