// What the TMX reader refuses: each case spoils a map we wrote in one way and expects the
// reason, and the level handed in stays as it was.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TmxTestMaps.h"
#include "interop/LayerData.h"
#include "interop/TiledTileset.h"
#include "interop/TmxReader.h"
#include "interop/TmxWriter.h"

namespace zmap {
namespace {

// Changes the first match only. A text that isn't found is reported as a failure, because the case
// would otherwise hand the reader a map that was never spoiled.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no '" << from << "' in the document";
    // std::string::replace throws when its position is npos, so the failure above must not reach
    // it.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// With embed the tileset stands inside the map; without it the map only names zmap-pieces.tsx, and
// the reader has to ask its callback for the bytes. Cases that spoil the tileset in place need the
// first form, cases about the reference the second.
std::string Document(bool embed = true) {
    TmxWriteOptions options;
    options.embedTileset = embed;
    return TmxDocument(test_support::EverySlotLevel(), options);
}

// The map with its <data> element replaced by one of these attributes and text.
std::string WithData(const std::string& attributes, const std::string& text) {
    std::string tmx = Document();
    const std::size_t begin = tmx.find("<data");
    // 7 is the length of "</data>", so the range ends just past the closing tag and the
    // replacement supplies its own.
    const std::size_t end = tmx.find("</data>") + 7;
    return tmx.replace(begin, end - begin, "<data " + attributes + ">" + text + "</data>");
}

// Takes three bytes at a time as one 24-bit number and writes it as four digits of six bits,
// padding a short last group with '='. The single byte 0x4D gives n = 0x4D0000, digits 19 and 16,
// and so "TQ==".
std::string Base64Of(const std::string& bytes) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
        // otherwise extend its sign over the bits of its neighbours.
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 2]);
        text += kDigits[(n >> 18) & 63];
        text += kDigits[(n >> 12) & 63];
        // A third digit needs a second byte and a fourth digit a third one; without them the place
        // is filled with '=' to keep the length a multiple of four.
        text += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return text;
}

// A zlib stream of the cells' bytes, cut to keep bytes when keep is given.
std::string ZlibText(std::size_t cells, std::size_t keep = 0) {
    // Four zero bytes make one empty cell, so 8016 cells are 32064 bytes.
    const std::string raw(cells * 4, '\0');
    // size is the room in the buffer before the call and the length of the stream after it, which
    // is why the string is resized afterwards.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    // A keep of 0 means the whole stream. The cut must be shorter than the stream, as resize would
    // otherwise add zeros: deflate shrinks by about 1032 to 1 at best, so 32064 bytes take over 30
    // and a cut at 20 does lose data.
    packed.resize(keep != 0 ? keep : size);
    return Base64Of(packed);
}

// Entities that would grow to 100,000 characters in the layer's name.
std::string BillionLaughs() {
    // An XML declaration may stand only at the very start and the document type must come before
    // the root element, so the writer's own declaration is taken off and a new prolog is put in
    // front.
    std::string body = Replaced(Document(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "");
    // The layer's name refers to the outermost entity, which reaches the others through its own
    // text. The case expects the refusal to be about the declaration itself.
    body = Replaced(body, "name=\"Level\"", "name=\"&d;\"");
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE map [\n <!ENTITY a \"aaaaaaaaaa\">\n"
           " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
           " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
           " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n" +
           body;
}

// count zeros separated by commas.
std::string CsvOf(std::size_t count) {
    // The first zero has no comma before it, so count must be at least 1; CsvOf(8017) has 8016
    // commas.
    std::string text = "0";
    for (std::size_t i = 1; i < count; ++i) {
        text += ",0";
    }
    return text;
}

// One spoiled map and a part of the error it must give. The document is a function so that it is
// built while its test runs: a failed search in Replaced then counts against that case, and no
// document is built during static initialisation.
struct Refusal {
    const char* what;
    std::function<std::string()> document;
    const char* reason;
};

// The one file name the callback below answers to; it has to match the source the writer puts in
// the map.
const std::string kTsxRead = "zmap-pieces.tsx";

class TmxRefusal : public ::testing::TestWithParam<Refusal> {};

// Reads the spoiled map into a level that already holds a cell and a property, then checks both
// the message and that the level is unchanged.
TEST_P(TmxRefusal, NamesTheReasonAndLeavesTheLevel) {
    std::string tsx = TilesetDocument(kTilesetPictureName);
    const TilesetFileReader readTileset = [&](const std::string& source, std::string& bytes) {
        // The case that asks for gone.tsx ends here, and the reason it expects is the start of
        // this text.
        if (source != kTsxRead) {
            return Result::Failure("the tileset file " + source + " cannot be read: missing");
        }
        bytes = tsx;
        return Result::Success();
    };
    TmxLevel level;
    level.grid.Set(3, 3, 7);
    level.properties = {{"kept", "yes"}};
    const Result result = ReadTmx(GetParam().document(), readTileset, level);
    ASSERT_FALSE(result.Ok()) << GetParam().what;
    // Only a part of the message is compared, so the reader may add detail around the reason.
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos)
        << GetParam().what << ": " << result.error;
    // The message must fit on one line, even when it passes on what a parser or decoder said.
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    EXPECT_EQ(level.grid.Get(3, 3), 7);
    // The document's first cell holds slot 0, so a grid filled before the refusal would show here.
    EXPECT_EQ(level.grid.Get(0, 0), kEmptyCell);
    EXPECT_EQ(level.properties.size(), 1u);
}

// Counts follow from the map's 501 x 16 = 8016 cells of four bytes: 40 bytes are 10 cells, and
// 8017 numbers are one too many. The zlib case of 1 << 20 cells unpacks to 4 MiB from a few
// kilobytes, so the size of the document alone doesn't give it away.
const Refusal kRefusals[] = {
    {"malformed", [] { return Replaced(Document(), "</layer>", "</layr>"); },
     "is not well-formed XML"},
    {"empty", [] { return std::string(); }, "is not well-formed XML"},
    {"entity expansion", [] { return BillionLaughs(); }, "document type declaration"},
    {"entity in a plain document",
     [] { return Replaced(Document(), "name=\"Level\"", "name=\"&lol;\""); }, "the map"},
    {"another root", [] { return std::string("<tileset tilewidth=\"16\"/>"); }, "not a Tiled map"},
    {"isometric", [] { return Replaced(Document(), "\"orthogonal\"", "\"isometric\""); },
     "the map is isometric, not orthogonal"},
    {"infinite", [] { return Replaced(Document(), "infinite=\"0\"", "infinite=\"1\""); },
     "the map is infinite"},
    {"narrower",
     [] {
         // The trailing tilewidth ties the match to the map element, since the layer has a width
         // and height too.
         return Replaced(Document(), "width=\"501\" height=\"16\" tilewidth",
                         "width=\"500\" height=\"16\" tilewidth");
     },
     "the map is 500 x 16 cells, not 501 x 16"},
    {"larger cells",
     [] {
         return Replaced(Document(), "tilewidth=\"16\" tileheight=\"16\" infinite",
                         "tilewidth=\"32\" tileheight=\"32\" infinite");
     },
     "the map's cells are 32 x 32 pixels, not 16 x 16"},
    {"two tilesets",
     [] {
         // The new tileset starts at ID 99, right after the 98 pieces. The callback cannot serve
         // x.tsx, yet the reason expected is the second tileset and not a failed read.
         return Replaced(Document(false), "<layer",
                         "<tileset firstgid=\"99\" source=\"x.tsx\"/><layer");
     },
     "more than one tileset"},
    {"no tileset",
     [] {
         return Replaced(Document(false), "<tileset firstgid=\"1\" source=\"zmap-pieces.tsx\"/>",
                         "");
     },
     "the map has no tileset"},
    {"missing tileset file",
     [] { return Replaced(Document(false), "zmap-pieces.tsx", "gone.tsx"); },
     "the tileset file gone.tsx cannot be read"},
    {"another tileset", [] { return Replaced(Document(), "tilecount=\"98\"", "tilecount=\"99\""); },
     "the tileset has 99 tiles, not the 98 of the palette"},
    {"tileset of larger tiles",
     [] {
         return Replaced(Document(), "name=\"zmap pieces\" tilewidth=\"16\"",
                         "name=\"zmap pieces\" tilewidth=\"32\"");
     },
     "the tileset's tiles are 32 x 16 pixels"},
    {"a tile renamed", [] { return Replaced(Document(), "value=\"Brick\"", "value=\"Lava\""); },
     "the tileset's tile 1 is 'Lava', not the palette's 'Brick'"},
    {"two layers",
     [] { return Replaced(Document(), "</map>", "<layer width=\"501\" height=\"16\"/></map>"); },
     "more than one layer"},
    {"an object layer",
     [] { return Replaced(Document(), "</map>", "<objectgroup id=\"2\"/></map>"); },
     "a layer other than its tile layer (objectgroup)"},
    {"no layer",
     [] {
         std::string tmx = Document();
         // The 9 covers the eight characters of "</layer>" and the one after it. All three
         // searches run on the text before erase changes it.
         return tmx.erase(tmx.find(" <layer"), tmx.find("</layer>") + 9 - tmx.find(" <layer"));
     },
     "the map has no tile layer"},
    {"a smaller layer",
     [] {
         return Replaced(Document(), "name=\"Level\" width=\"501\"",
                         "name=\"Level\" width=\"400\"");
     },
     "the layer is 400 x 16 cells"},
    {"unknown tile",
     [] {
         // IDs are slot + 1, so slots 0 to 97 use 1 to 98 and 99 is the first one past the
         // palette.
         return Replaced(Document(), "<data encoding=\"csv\">\n1,", "<data encoding=\"csv\">\n99,");
     },
     "the tile at row 0, column 0 (ID 99) is not in the palette's tileset"},
    {"flipped tile",
     [] {
         // 2147483649 is 2^31 + 1: the top bit is TMX's flag for a horizontal flip and the rest is
         // the valid ID 1, so the flag alone is the reason to refuse.
         return Replaced(Document(), "<data encoding=\"csv\">\n1,",
                         "<data encoding=\"csv\">\n2147483649,");
     },
     "the tile at row 0, column 0 is flipped or rotated"},
    {"too few cells", [] { return WithData("encoding=\"csv\"", "1,2,3"); },
     "holds 3 cells, not the map's 8016"},
    {"too many cells", [] { return WithData("encoding=\"csv\"", CsvOf(8017)); },
     "holds more cells than the map"},
    {"not numbers", [] { return WithData("encoding=\"csv\"", "1,x,3"); },
     "holds something other than tile numbers"},
    {"XML tiles", [] { return WithData("", "<tile gid=\"1\"/>"); }, "written as XML tiles"},
    {"chunks", [] { return WithData("encoding=\"csv\"", "<chunk x=\"0\" y=\"0\"/>"); },
     "stored in chunks"},
    {"zstd", [] { return WithData("encoding=\"base64\" compression=\"zstd\"", ZlibText(8016)); },
     "compression 'zstd' is not zlib or gzip"},
    {"bad base64", [] { return WithData("encoding=\"base64\"", "AAAA*AAA"); }, "does not decode"},
    {"short base64",
     [] { return WithData("encoding=\"base64\"", Base64Of(std::string(40, '\0'))); },
     "holds 10 cells, not the map's 8016"},
    {"zlib of more cells",
     [] { return WithData("encoding=\"base64\" compression=\"zlib\"", ZlibText(1 << 20)); },
     "holds more cells than the map"},
    {"zlib cut short",
     [] { return WithData("encoding=\"base64\" compression=\"zlib\"", ZlibText(8016, 20)); },
     "cut short"},
    {"zlib named gzip",
     [] { return WithData("encoding=\"base64\" compression=\"gzip\"", ZlibText(8016)); },
     "damaged"},
    {"larger than the bound",
     [] {
         // The spaces alone fill 1 MiB and the map around them passes it. The comment is valid
         // XML, which leaves size as the only thing to object to.
         return Replaced(Document(), "</map>", "<!--" + std::string(1 << 20, ' ') + "--></map>");
     },
     "larger than 1 MiB"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TmxRefusal, ::testing::ValuesIn(kRefusals));

// Here the map is good and the file beside it is spoiled. The map must be written without its
// tileset, or the reader would have no need of the callback.
TEST(TmxRefusal, TheTilesetFileIsCheckedToo) {
    const std::string tmx = Document(false);
    const struct {
        std::string tsx;
        const char* reason;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE tileset [<!ENTITY x \"y\">]><tileset/>",
         "the tileset file zmap-pieces.tsx has a document type declaration"},
        {"<tileset", "the tileset file zmap-pieces.tsx is not well-formed XML"},
        {"<map/>", "the tileset file zmap-pieces.tsx is not a Tiled tileset"},
        {Replaced(TilesetDocument(kTilesetPictureName), "value=\"Earth\"", "value=\"Dirt\""),
         "the tileset's tile 0 is 'Dirt'"},
    };
    for (const auto& c : cases) {
        const TilesetFileReader readTileset = [&](const std::string&, std::string& bytes) {
            bytes = c.tsx;
            return Result::Success();
        };
        TmxLevel level;
        const Result result = ReadTmx(tmx, readTileset, level);
        // An unexpected success fails here too, as long as it leaves the error empty: no reason is
        // found in an empty text.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace zmap
