/*
 * Describes the palette as a tileset in two matching forms: a sheet of pictures and an XML element
 * listing the pieces. Both walk the slots in the same order with the same column count, so tile N
 * of the element is square N of the sheet; a change to the layout must reach both. The element
 * writer serves a document of its own as well as a map under construction, and the optional first
 * ID tells the two apart.
 */
#include "interop/TiledTileset.h"

#include <QString>

#include "interop/TilesetElement.h"
#include "model/TileCatalogue.h"
#include "view/DrawMap.h"

namespace zmap {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rounds up so that a partly filled last row still counts: 98 slots in 14 columns give (98 + 13) /
// 14 = 7.
int TilesetRows() {
    return (kSlotCount + kTilesetColumns - 1) / kTilesetColumns;
}

}  // namespace

// The range is tested on the signed value first, because a negative cell would turn into a huge ID
// in the conversion. Slot 0 gives 1 and slot 97 gives 98.
std::uint32_t GidOfCell(int16_t cell) {
    if (cell < 0 || cell >= kSlotCount) {
        return 0;
    }
    return kFirstGid + static_cast<std::uint32_t>(cell);
}

Canvas TilesetPicture(const Pictures& pictures) {
    Canvas sheet(kTilesetColumns * kTilePixels, TilesetRows() * kTilePixels, kTransparentColour);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        if (picture.IsNull()) {
            continue;
        }
        // Slot 17 lies in column 3 of row 1, so its square starts at x 48, y 16.
        const int x0 = slot % kTilesetColumns * kTilePixels;
        const int y0 = slot / kTilesetColumns * kTilePixels;
        Rect place = CellRectangle(slot, picture.Height(), 0, 0, kTilePixels, 0, 0);
        place.x += x0;
        place.y += y0;
        // The last argument confines the drawing to the tile's own square; a taller picture would
        // otherwise run into the tile above.
        sheet.StretchCopy(picture, picture.Bounds(), place, {x0, y0, kTilePixels, kTilePixels});
    }
    return sheet;
}

void WriteTilesetElement(QXmlStreamWriter& xml, std::string_view pictureSource,
                         std::optional<std::uint32_t> firstGid) {
    xml.writeStartElement("tileset");
    if (firstGid) {
        xml.writeAttribute("firstgid", QString::number(*firstGid));
    }
    // A tileset inside a map carries firstgid and leaves the version to the map; one standing
    // alone carries the version instead.
    if (!firstGid) {
        xml.writeAttribute("version", kTmxVersion);
    }
    xml.writeAttribute("name", Text(kTilesetName));
    xml.writeAttribute("tilewidth", QString::number(kTilePixels));
    xml.writeAttribute("tileheight", QString::number(kTilePixels));
    xml.writeAttribute("tilecount", QString::number(kSlotCount));
    xml.writeAttribute("columns", QString::number(kTilesetColumns));
    xml.writeStartElement("image");
    xml.writeAttribute("source", Text(pictureSource));
    // The mask keeps the three colour bytes, and the padding restores leading zeros that the
    // hexadecimal number drops. Here the result is "ff00ff"; a plain blue would need the padding
    // to become "0000ff".
    xml.writeAttribute(
        "trans",
        QString::number(kTransparentColour & 0xffffffu, 16).rightJustified(6, QLatin1Char('0')));
    xml.writeAttribute("width", QString::number(kTilesetColumns * kTilePixels));
    xml.writeAttribute("height", QString::number(TilesetRows() * kTilePixels));
    xml.writeEndElement();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        xml.writeStartElement("tile");
        xml.writeAttribute("id", QString::number(slot));
        xml.writeStartElement("properties");
        xml.writeStartElement("property");
        xml.writeAttribute("name", Text(kNameProperty));
        xml.writeAttribute("value", Text(PieceName(slot)));
        xml.writeEndElement();
        // A slot without a code gets no code property at all, not one with a placeholder value.
        if (const std::optional<int> code = TileCode(slot)) {
            xml.writeStartElement("property");
            xml.writeAttribute("name", Text(kCodeProperty));
            xml.writeAttribute("type", "int");
            xml.writeAttribute("value", QString::number(*code));
            xml.writeEndElement();
        }
        xml.writeEndElement();  // properties
        xml.writeEndElement();  // tile
    }
    xml.writeEndElement();  // tileset
}

std::string TilesetDocument(std::string_view pictureSource) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    WriteTilesetElement(xml, pictureSource, std::nullopt);
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace zmap
