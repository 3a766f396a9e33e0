/*
 * Moves a level between the document and a Tiled map file, carrying the map options along as named
 * properties. Import asks about unsaved changes, then for a path, reads into a local level and
 * only then hands it to the document. Export goes the other way, from the grid and options to the
 * writer. The two property functions share their names, so what one writes the other recognises.
 */
#include "commands/TiledMapCommands.h"

#include "commands/FileCommands.h"
#include "view/Backgrounds.h"

namespace zmap {

namespace {

FileDialogRequest TiledDialog(const char* title, const std::string& start) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kTiledMapFilter;
    request.initialName = start;
    return request;
}

}  // namespace

std::vector<TmxProperty> PropertiesOf(const MapOptions& options) {
    return {{kCalcNameProperty, options.calcName},
            {kMapTypeProperty, options.mapType},
            {kTimeProperty, options.time},
            {kBackgroundProperty, options.background}};
}

MapOptions OptionsFromProperties(const std::vector<TmxProperty>& properties) {
    MapOptions options;
    // Unknown names are ignored, and an option with no usable property keeps its default. When a
    // name repeats, the last value that fits the limit wins.
    for (const TmxProperty& property : properties) {
        // An option text longer than the settings keep would not be remembered at the save.
        if (property.value.size() > kMaxOptionTextBytes) {
            continue;
        }
        if (property.name == kCalcNameProperty) {
            options.calcName = property.value;
        } else if (property.name == kMapTypeProperty) {
            options.mapType = property.value;
        } else if (property.name == kTimeProperty) {
            options.time = property.value;
        } else if (property.name == kBackgroundProperty) {
            options.background = property.value;
        }
    }
    return options;
}

bool ImportTiledMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                    const std::string& dialogStart, const std::string& saveDialogStart) {
    // Comes before the file dialog, so cancelling there can still leave the old map saved by this
    // step.
    if (!MayReplaceMap(document, dialogs, memory, Replacement::AnotherMap, saveDialogStart)) {
        return false;
    }
    const std::string path = dialogs.OpenFileDialog(TiledDialog(kImportTiledTitle, dialogStart));
    if (path.empty()) {
        return false;
    }
    TmxLevel level;
    const Result read = ReadTiledMap(path, level);
    if (!read.Ok()) {
        dialogs.ShowMessage("Cannot import " + path + ": " + read.error, kImportTiledErrorTitle,
                            MessageButtons::Ok);
        return false;
    }
    // The two empty values are the path and the file stamp: the map is not tied to the Tiled file
    // it came from.
    document.Arrive({level.grid, std::nullopt, std::nullopt, kUntitled,
                     OptionsFromProperties(level.properties), Arrival::Unsaved});
    return true;
}

bool ExportTiledMap(const Document& document, const MapOptions& options, const Pictures& pictures,
                    const PngFileWriter& writePng, Dialogs& dialogs,
                    const std::string& dialogStart) {
    FileDialogRequest request = TiledDialog(kExportTiledTitle, dialogStart);
    request.confirmOverwrite = true;
    std::string path = dialogs.SaveFileDialog(request);
    if (path.empty()) {
        return false;
    }
    if (path.find(".tmx") == std::string::npos) {
        path += ".tmx";
    }
    TmxWriteOptions write;
    write.properties = PropertiesOf(options);
    // The background goes out twice, as a colour here and by name among the properties; import
    // takes the option from the name alone.
    write.background = BackgroundColourNamed(options.background);
    const Result written = WriteTiledMap(path, document.Grid(), write, pictures, writePng);
    if (!written.Ok()) {
        dialogs.ShowMessage(written.error, kExportTiledErrorTitle, MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace zmap
