#pragma once

#include <string>
#include <vector>

#include "commands/MapOptionsMemory.h"
#include "commands/OptionsMemory.h"
#include "interop/TiledFiles.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "view/Pictures.h"

namespace zmap {

// File > Import Tiled Map… and File > Export Tiled Map…: the level as a Tiled map over the
// palette's tileset and back, by the rules of zmap tmx and zmap import (interop/TmxReader.h).
inline constexpr const char* kTiledMapFilter = "Tiled Maps |*.tmx;";
inline constexpr const char* kImportTiledTitle = "Import Tiled Map";
inline constexpr const char* kExportTiledTitle = "Export Tiled Map";
inline constexpr const char* kImportTiledErrorTitle = "Error Importing Tiled Map:";
inline constexpr const char* kExportTiledErrorTitle = "Error Exporting Tiled Map:";

// The map's options as Tiled map properties, and back: each of the four properties the map has,
// the others as an untitled map starts.
std::vector<TmxProperty> PropertiesOf(const MapOptions& options);
MapOptions OptionsFromProperties(const std::vector<TmxProperty>& properties);

// Asks when there are unsaved changes (as Open does: MayReplaceMap, its save dialog starting at
// saveDialogStart), then for a Tiled map, and reads it. The map arrives as an
// opened one does, its history starting there, but untitled and with no file, with the options
// its properties hold: no map file holds it yet, so it has unsaved changes until saved. A map
// that cannot be read is shown ("Cannot import PATH: WHY") and changes nothing. True when it
// arrived.
bool ImportTiledMap(Document& document, Dialogs& dialogs, OptionsMemory& memory,
                    const std::string& dialogStart = {}, const std::string& saveDialogStart = {});

// Asks for a path (".tmx" appended when the name holds none) and writes the map there with
// options as its properties, its tileset and picture beside it. A failure is shown. Changes
// nothing of the document; true when written.
bool ExportTiledMap(const Document& document, const MapOptions& options, const Pictures& pictures,
                    const PngFileWriter& writePng, Dialogs& dialogs,
                    const std::string& dialogStart = {});

}  // namespace zmap
