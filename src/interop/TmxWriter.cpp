/*
 * Builds a TMX document in memory in one forward pass: the map's attributes, optional properties,
 * the tileset, then the single layer with its cell data. The stream writer takes attributes only
 * right after an element's start, before its children or text, so the order of the calls is the
 * order of the document. Cells become global tile IDs first, and the chosen encoding then turns
 * the whole list into the layer's text.
 */
#include "interop/TmxWriter.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "interop/TiledTileset.h"
#include "interop/TilesetElement.h"

namespace zmap {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Colour(Pixel colour) {
    // The mask keeps the low 24 bits and the padding restores leading zeros: 0xff00ff80 gives
    // "ff80", then "#00ff80".
    return "#" + QString::number(colour & 0xffffffu, 16).rightJustified(6, QLatin1Char('0'));
}

}  // namespace

std::string TmxDocument(const Map& grid, const TmxWriteOptions& options) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("map");
    xml.writeAttribute("version", kTmxVersion);
    xml.writeAttribute("orientation", "orthogonal");
    xml.writeAttribute("renderorder", "right-down");
    xml.writeAttribute("width", QString::number(kColumns));
    xml.writeAttribute("height", QString::number(kRows));
    xml.writeAttribute("tilewidth", QString::number(kTilePixels));
    xml.writeAttribute("tileheight", QString::number(kTilePixels));
    xml.writeAttribute("infinite", "0");
    if (options.background) {
        xml.writeAttribute("backgroundcolor", Colour(*options.background));
    }
    // The one layer below has ID 1, so the next free one is 2; no objects are written, so their
    // IDs still start at 1.
    xml.writeAttribute("nextlayerid", "2");
    xml.writeAttribute("nextobjectid", "1");
    if (!options.properties.empty()) {
        xml.writeStartElement("properties");
        for (const TmxProperty& property : options.properties) {
            xml.writeStartElement("property");
            xml.writeAttribute("name", Text(property.name));
            xml.writeAttribute("value", Text(property.value));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (options.embedTileset) {
        WriteTilesetElement(xml, kTilesetPictureName, kFirstGid);
    } else {
        // Only a reference goes into the map here; the tileset file it names is not written by
        // this function.
        xml.writeStartElement("tileset");
        xml.writeAttribute("firstgid", QString::number(kFirstGid));
        xml.writeAttribute("source",
                           QString::fromUtf8(kTilesetFileName.data(),
                                             static_cast<qsizetype>(kTilesetFileName.size())));
        xml.writeEndElement();
    }
    xml.writeStartElement("layer");
    xml.writeAttribute("id", "1");
    xml.writeAttribute("name", "Level");
    xml.writeAttribute("width", QString::number(kColumns));
    xml.writeAttribute("height", QString::number(kRows));
    xml.writeStartElement("data");
    xml.writeAttribute("encoding", QString::fromLatin1(EncodingAttribute(options.encoding)));
    // An encoding without compression yields an empty name, and the attribute is then left out.
    if (const std::string_view compression = CompressionAttribute(options.encoding);
        !compression.empty()) {
        xml.writeAttribute("compression", QString::fromLatin1(compression));
    }
    std::vector<std::uint32_t> gids;
    gids.reserve(kCellCount);
    for (const int16_t cell : grid.Cells()) {
        gids.push_back(GidOfCell(cell));
    }
    xml.writeCharacters(QString::fromStdString(EncodeLayerData(gids, options.encoding)));
    xml.writeEndElement();  // data
    xml.writeEndElement();  // layer
    xml.writeEndElement();  // map
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace zmap
