/*
 * Parses a Tiled map into a level and refuses whatever the grid cannot represent. Each document is
 * scanned once for well-formedness and then read by a second reader that walks its elements. The
 * helpers share that reader and its position: each starts on an element's start tag and, on
 * success, leaves it at the matching end, which the loops over sibling elements depend on. The
 * tileset and the layer may come in either order, so IDs are turned into slots only after both are
 * known. The result is built locally and handed over at the end.
 */
#include "interop/TmxReader.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <optional>

#include "interop/LayerData.h"
#include "interop/TiledTileset.h"
#include "model/TileCatalogue.h"

namespace zmap {

namespace {

// These are the top four bits of a global ID. 0x80000005, for example, is tile ID 5 with one flag
// set.
constexpr std::uint32_t kFlipFlags = 0xf0000000u;  // the flips and the hexagonal rotation

QByteArray BytesOf(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Utf8(QStringView text) {
    return text.toString().toStdString();
}

// The whole document read once, token by token, before anything is taken from it: it must be
// well-formed XML without a document type declaration, so that no entity can be declared, let
// alone expanded. what names the document in the reason ("the map", "the tileset file").
Result CheckDocument(const QByteArray& bytes, const std::string& what) {
    QXmlStreamReader xml(bytes);
    // atEnd also becomes true after a parse error, so the loop ends on damaged input too and the
    // error is examined afterwards.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            return Result::Failure(what + " has a document type declaration, which is not read");
        }
        // Predefined entities such as the one for an ampersand do not arrive as this token; the
        // reader resolves them into ordinary text.
        if (token == QXmlStreamReader::EntityReference) {
            return Result::Failure(what + " refers to an entity, which is not read");
        }
    }
    if (xml.hasError()) {
        return Result::Failure(what + " is not well-formed XML (line " +
                               std::to_string(xml.lineNumber()) + ": " +
                               xml.errorString().toStdString() + ")");
    }
    return Result::Success();
}

// A missing attribute reads as an empty text, which does not convert, so missing and malformed
// numbers both come back as nothing.
std::optional<long long> NumberAttribute(const QXmlStreamReader& xml, const char* name) {
    bool ok = false;
    const long long value = xml.attributes().value(QLatin1String(name)).toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

std::string NumberText(std::optional<long long> value) {
    return value ? std::to_string(*value) : std::string("?");
}

// The attributes width and height must be these; the reason names what has the wrong size.
Result CheckSize(const QXmlStreamReader& xml, const char* width, const char* height,
                 long long wantWidth, long long wantHeight, const std::string& what,
                 const std::string& unit) {
    // An empty optional is unequal to any number, so a missing attribute fails the comparison
    // without a test of its own and appears in the message as "?".
    const std::optional<long long> w = NumberAttribute(xml, width);
    const std::optional<long long> h = NumberAttribute(xml, height);
    if (w != wantWidth || h != wantHeight) {
        return Result::Failure(what + " " + NumberText(w) + " x " + NumberText(h) + " " + unit +
                               ", not " + std::to_string(wantWidth) + " x " +
                               std::to_string(wantHeight));
    }
    return Result::Success();
}

// A <properties> element's string values, in order; the reader stands on its start.
void ReadProperties(QXmlStreamReader& xml, std::vector<TmxProperty>& properties) {
    // The loop ends at the end tag of the properties element. That works only if each child is
    // consumed completely, so both branches below read or skip to the child's end.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property")) {
            TmxProperty property;
            property.name = Utf8(xml.attributes().value(QLatin1String("name")));
            // Tests for presence, not content: an empty value attribute is a valid empty string
            // and must not send the reader to the element's text.
            if (xml.attributes().hasAttribute(QLatin1String("value"))) {
                property.value = Utf8(xml.attributes().value(QLatin1String("value")));
                xml.skipCurrentElement();
            } else {
                // A value with line breaks is written as the element's text.
                property.value =
                    xml.readElementText(QXmlStreamReader::SkipChildElements).toStdString();
            }
            properties.push_back(std::move(property));
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The <tileset> element the reader stands on must be the palette's.
Result ReadTilesetElement(QXmlStreamReader& xml) {
    const Result size = CheckSize(xml, "tilewidth", "tileheight", kTilePixels, kTilePixels,
                                  "the tileset's tiles are", "pixels");
    if (!size.Ok()) {
        return size;
    }
    // The declared count is what is compared; the tile elements are not counted, so a tileset that
    // lists none of its tiles can still pass.
    const std::optional<long long> count = NumberAttribute(xml, "tilecount");
    if (count != kSlotCount) {
        return Result::Failure("the tileset has " + NumberText(count) + " tiles, not the " +
                               std::to_string(kSlotCount) + " of the palette");
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("tile")) {
            xml.skipCurrentElement();
            continue;
        }
        const std::optional<long long> id = NumberAttribute(xml, "id");
        // Comes before the ID is narrowed to int and used to look up a piece, so PieceName is
        // asked only about real slots.
        if (!id || *id < 0 || *id >= kSlotCount) {
            return Result::Failure("the tileset has a tile " + NumberText(id) +
                                   ", outside the palette's 0 to " +
                                   std::to_string(kSlotCount - 1));
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("properties")) {
                xml.skipCurrentElement();
                continue;
            }
            std::vector<TmxProperty> properties;
            ReadProperties(xml, properties);
            const std::string_view name = PieceName(static_cast<int>(*id));
            for (const TmxProperty& property : properties) {
                // Only a name that is present and different is refused. A tile without one passes,
                // and other properties, the code among them, are not compared.
                if (property.name == kNameProperty && property.value != name) {
                    return Result::Failure("the tileset's tile " + std::to_string(*id) + " is '" +
                                           property.value + "', not the palette's '" +
                                           std::string(name) + "'");
                }
            }
        }
    }
    return Result::Success();
}

// A TSX document whose root is the palette's tileset.
Result ReadTilesetDocument(const std::string& bytes, const std::string& source) {
    const std::string what = "the tileset file " + source;
    const QByteArray data = BytesOf(bytes);
    const Result checked = CheckDocument(data, what);
    if (!checked.Ok()) {
        return checked;
    }
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("tileset")) {
        return Result::Failure(what + " is not a Tiled tileset");
    }
    // A root that merely points to another file is refused, so reading never follows a chain of
    // tileset files.
    if (xml.attributes().hasAttribute(QLatin1String("source"))) {
        return Result::Failure(what + " names another tileset file");
    }
    return ReadTilesetElement(xml);
}

// The text of the <data> element the reader stands on; an element inside it is refused.
Result ReadDataText(QXmlStreamReader& xml, std::string& text) {
    // The reader may deliver one element's text in several pieces, for instance around a comment,
    // so the pieces are joined until the end tag.
    QString collected;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            collected += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("chunk")) {
                return Result::Failure("the layer is stored in chunks, as an infinite map's");
            }
            return Result::Failure("the layer's data is written as XML tiles, not CSV or base64");
        }
    }
    text = collected.toStdString();
    return Result::Success();
}

struct LayerRead {
    std::vector<std::uint32_t> gids;
};

// The <layer> element the reader stands on: its size and its one <data>.
Result ReadLayer(QXmlStreamReader& xml, LayerRead& layer) {
    const Result size = CheckSize(xml, "width", "height", kColumns, kRows, "the layer is", "cells");
    if (!size.Ok()) {
        return size;
    }
    bool haveData = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("data")) {
            xml.skipCurrentElement();
            continue;
        }
        // Tested before decoding, as a second data element would otherwise replace the cells of
        // the first.
        if (haveData) {
            return Result::Failure("the layer has more than one data element");
        }
        haveData = true;
        // A missing attribute becomes an empty string here. DecodeLayerData takes an empty
        // encoding as tiles written in XML, which it refuses, and an empty compression as none.
        const std::string encoding = Utf8(xml.attributes().value(QLatin1String("encoding")));
        const std::string compression = Utf8(xml.attributes().value(QLatin1String("compression")));
        std::string text;
        const Result read = ReadDataText(xml, text);
        if (!read.Ok()) {
            return read;
        }
        const Result decoded = DecodeLayerData(text, encoding, compression, kCellCount, layer.gids);
        if (!decoded.Ok()) {
            return decoded;
        }
    }
    if (!haveData) {
        return Result::Failure("the layer has no data");
    }
    return Result::Success();
}

Result CheckMapElement(const QXmlStreamReader& xml) {
    // Orientation has to be stated, as a missing one differs from "orthogonal" and is refused. A
    // missing infinite attribute, by contrast, passes as a finite map.
    const QStringView orientation = xml.attributes().value(QLatin1String("orientation"));
    if (orientation != QLatin1String("orthogonal")) {
        return Result::Failure("the map is " + Utf8(orientation) + ", not orthogonal");
    }
    if (xml.attributes().value(QLatin1String("infinite")) == QLatin1String("1")) {
        return Result::Failure("the map is infinite; only a finite map of 501 x 16 cells is read");
    }
    const Result cells = CheckSize(xml, "width", "height", kColumns, kRows, "the map is", "cells");
    if (!cells.Ok()) {
        return cells;
    }
    return CheckSize(xml, "tilewidth", "tileheight", kTilePixels, kTilePixels,
                     "the map's cells are", "pixels");
}

// Each global tile ID into its slot.
Result CellsOf(const std::vector<std::uint32_t>& gids, std::uint32_t firstGid, Map& grid) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The cells lie row by row, so with 501 columns row 1, column 2 is at index 503.
            const std::uint32_t gid = gids[static_cast<std::size_t>(row * kColumns + column)];
            const std::string place =
                "the tile at row " + std::to_string(row) + ", column " + std::to_string(column);
            // The flags are tested before the range, because a flagged ID is also far beyond the
            // palette and would be refused with a misleading reason.
            if ((gid & kFlipFlags) != 0) {
                return Result::Failure(place + " is flipped or rotated");
            }
            // Zero means empty whatever the first ID is, and has to be handled before the range
            // test, which would refuse it as too small.
            if (gid == 0) {
                grid.Set(row, column, kEmptyCell);
                continue;
            }
            // The first comparison protects the unsigned subtraction from wrapping round. With a
            // first ID of 1, ID 98 gives slot 97 and is accepted, while 99 gives 98 and is
            // refused; with a first ID of 101, ID 105 is slot 4.
            if (gid < firstGid || gid - firstGid >= static_cast<std::uint32_t>(kSlotCount)) {
                return Result::Failure(place + " (ID " + std::to_string(gid) +
                                       ") is not in the palette's tileset");
            }
            grid.Set(row, column, static_cast<int16_t>(gid - firstGid));
        }
    }
    return Result::Success();
}

}  // namespace

Result ReadTmx(std::string_view bytes, const TilesetFileReader& readTileset, TmxLevel& level) {
    // The size is tested before the bytes are copied and scanned.
    if (bytes.size() > kMaxTiledFileBytes) {
        return Result::Failure("the map is larger than 1 MiB");
    }
    const QByteArray data = BytesOf(bytes);
    const Result checked = CheckDocument(data, "the map");
    if (!checked.Ok()) {
        return checked;
    }
    // A fresh reader is needed, since the scan has consumed its own to the end.
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("map")) {
        return Result::Failure("the file is not a Tiled map");
    }
    const Result mapChecked = CheckMapElement(xml);
    if (!mapChecked.Ok()) {
        return mapChecked;
    }
    // Everything is gathered here and moved into level in the last step, so a refusal at any point
    // leaves the caller's level unchanged.
    TmxLevel read;
    std::optional<std::uint32_t> firstGid;
    // Both optionals also record that their element has been seen, which is how a second tileset
    // or layer is noticed and a missing one reported.
    std::optional<LayerRead> layer;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("properties")) {
            // Properties are appended, so several such elements add up in document order.
            ReadProperties(xml, read.properties);
        } else if (name == QLatin1String("tileset")) {
            if (firstGid) {
                return Result::Failure("the map has more than one tileset");
            }
            const std::optional<long long> first = NumberAttribute(xml, "firstgid");
            // The upper bound keeps the first ID clear of the four flag bits, and the value then
            // fits the unsigned 32-bit type it is cast to.
            if (!first || *first < 1 || *first > 0x0fffffff) {
                return Result::Failure("the map's tileset has no valid firstgid");
            }
            firstGid = static_cast<std::uint32_t>(*first);
            Result tileset;
            if (xml.attributes().hasAttribute(QLatin1String("source"))) {
                const std::string source = Utf8(xml.attributes().value(QLatin1String("source")));
                std::string tsx;
                tileset = readTileset(source, tsx);
                if (tileset.Ok()) {
                    tileset = ReadTilesetDocument(tsx, source);
                }
                // The reference still has to be consumed up to its end tag; otherwise the next
                // step of the loop would meet that end tag and stop as if the map were over.
                // ReadTilesetElement does this itself for an embedded tileset.
                xml.skipCurrentElement();
            } else {
                tileset = ReadTilesetElement(xml);
            }
            if (!tileset.Ok()) {
                return tileset;
            }
        } else if (name == QLatin1String("layer")) {
            if (layer) {
                return Result::Failure("the map has more than one layer");
            }
            layer.emplace();
            const Result readLayer = ReadLayer(xml, *layer);
            if (!readLayer.Ok()) {
                return readLayer;
            }
        } else if (name == QLatin1String("objectgroup") || name == QLatin1String("imagelayer") ||
                   name == QLatin1String("group")) {
            return Result::Failure("the map has a layer other than its tile layer (" + Utf8(name) +
                                   ")");
        } else {
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement returns false both at the map's end tag and on an error, so the end of
    // the loop alone does not show that the map was read completely.
    if (xml.hasError()) {
        return Result::Failure("the map is not well-formed XML: " +
                               xml.errorString().toStdString());
    }
    if (!firstGid) {
        return Result::Failure("the map has no tileset");
    }
    if (!layer) {
        return Result::Failure("the map has no tile layer");
    }
    // Runs after the loop because the slot of an ID depends on the first ID, and the tileset
    // element may follow the layer.
    const Result cells = CellsOf(layer->gids, *firstGid, read.grid);
    if (!cells.Ok()) {
        return cells;
    }
    level = std::move(read);
    return Result::Success();
}

}  // namespace zmap
