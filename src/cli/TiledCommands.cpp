// zmap tmx and zmap import: the level as a Tiled map over the palette's tileset, and a Tiled map
// of that form back into a map file.

#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "formats/CalcName.h"
#include "interop/TiledFiles.h"
#include "model/MapText.h"
#include "pictures/PictureLoader.h"
#include "storage/MapFile.h"
#include "view/Backgrounds.h"

namespace zmap::cli {

namespace {

// The map properties of the four options, each as given or as an untitled map starts.
std::optional<TmxWriteOptions> WriteOptionsOf(const Invocation& call, std::ostream& err) {
    TmxWriteOptions options;
    const std::string encoding = call.Value("encoding").value_or("csv");
    if (!LayerEncodingNamed(encoding, options.encoding)) {
        err << "zmap: --encoding takes csv, base64, zlib or gzip, not '" << encoding << "'\n";
        return std::nullopt;
    }
    options.embedTileset = call.Flag("embed-tileset");
    const std::string name = call.Value("name").value_or("untitled");
    if (const Result valid = ValidateCalcName(name); !valid.ok()) {
        err << "zmap: " << valid.error << '\n';
        return std::nullopt;
    }
    const std::string background = call.Value("bg").value_or("White");
    const std::optional<Pixel> colour = BackgroundOption(background, err);
    if (!colour) {
        return std::nullopt;
    }
    options.background = colour;
    options.properties = {{kCalcNameProperty, name},
                          {kMapTypeProperty, call.Value("type").value_or("Normal")},
                          {kTimeProperty, call.Value("time").value_or("400")},
                          {kBackgroundProperty, background}};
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
    if (!written.ok()) {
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
        if (read.ok()) {
            read = bytes.size() > kMaxTiledFileBytes
                       ? Result::Failure("the map is larger than 1 MiB")
                       : ReadTmx(bytes, TilesetFilesIn(""), level);
        }
    } else {
        read = ReadTiledMap(in, level);
    }
    if (!read.ok()) {
        err << "zmap: cannot import " << (IsStandardStream(in) ? "the standard input" : in) << ": "
            << read.error << '\n';
        return kFailed;
    }
    if (IsStandardStream(target)) {
        out << MapFileContent(MapTextOf(level.grid));
        return FinishOutput(out, err);
    }
    // Atomic, so a failed write leaves no partial output and any previous file intact.
    if (const Result written = WriteTextFile(target, MapTextOf(level.grid)); !written.ok()) {
        err << "zmap: Could not write " << target << ": " << written.error << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace zmap::cli
