// A level written as TMX reads back cell for cell, with its map properties, in every layer
// encoding and with the tileset in the map or beside it.
#include <gtest/gtest.h>

#include <string>

#include "TmxTestMaps.h"
#include "interop/LayerData.h"
#include "interop/TiledTileset.h"
#include "interop/TmxReader.h"
#include "interop/TmxWriter.h"

namespace zmap {
namespace {

// One way of writing the level; the same level and properties go through each of them.
struct Case {
    LayerEncoding encoding;
    bool embed;
};

class TmxRoundTrip : public ::testing::TestWithParam<Case> {};

// Writes a level, reads it back into an empty one and compares the two, counting how often the
// reader asks for the tileset file.
TEST_P(TmxRoundTrip, GivesBackTheCellsAndTheProperties) {
    TmxWriteOptions options;
    options.encoding = GetParam().encoding;
    options.embedTileset = GetParam().embed;
    // The quotes, angle brackets and ampersand have to be escaped in an XML attribute, so the name
    // comes back equal only if writer and reader agree on that.
    options.properties = {{kCalcNameProperty, "Castle \"1\" <&>"},
                          {kMapTypeProperty, "Water"},
                          {kTimeProperty, "250"},
                          {kBackgroundProperty, "Dark Gry"}};
    const Map level = test_support::EverySlotLevel();
    const std::string tmx = TmxDocument(level, options);
    int tilesetReads = 0;
    const TilesetFileReader readTileset = [&](const std::string& source, std::string& bytes) {
        ++tilesetReads;
        EXPECT_EQ(source, kTilesetFileName);
        bytes = TilesetDocument(kTilesetPictureName);
        return Result::Success();
    };
    TmxLevel read;
    const Result result = ReadTmx(tmx, readTileset, read);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(read.grid == level);
    EXPECT_EQ(read.properties, options.properties);
    // An embedded tileset must not cause a file read, and one beside the map is read exactly once.
    EXPECT_EQ(tilesetReads, GetParam().embed ? 0 : 1);
}

// All four encodings run with the tileset beside the map; embedding is tried with plain text and
// with one compressed form.
INSTANTIATE_TEST_SUITE_P(Encodings, TmxRoundTrip,
                         ::testing::Values(Case{LayerEncoding::Csv, false},
                                           Case{LayerEncoding::Base64, false},
                                           Case{LayerEncoding::Base64Zlib, false},
                                           Case{LayerEncoding::Base64Gzip, false},
                                           Case{LayerEncoding::Csv, true},
                                           Case{LayerEncoding::Base64Gzip, true}));

// Pins the text itself, which a round trip cannot: writer and reader could share the same wrong
// offset and still agree. Slots 0, 97 and 80 become 1, 98 and 81.
TEST(TmxWriter, FollowsTheTileIdRule) {
    Map level;
    level.Set(0, 0, 0);
    level.Set(0, 1, 97);
    level.Set(1, 0, 80);
    const std::string tmx = TmxDocument(level, {});
    // Row 0 starts "1,98,0,...", row 1 "81,0,...": slot + 1, empty 0.
    EXPECT_NE(tmx.find("<data encoding=\"csv\">\n1,98,0,0,"), std::string::npos) << tmx;
    // The comma and line break before 81 tie the match to the start of a row.
    EXPECT_NE(tmx.find(",\n81,0,0,"), std::string::npos);
    EXPECT_NE(tmx.find("<tileset firstgid=\"1\" source=\"zmap-pieces.tsx\"/>"), std::string::npos);
}

// The numbers hang together: 14 columns of 16 pixels are 224, and 98 tiles make 7 rows, or 112
// pixels.
TEST(TilesetDocument, NamesEveryPieceAndItsCode) {
    const std::string tsx = TilesetDocument(kTilesetPictureName);
    EXPECT_NE(tsx.find("tilewidth=\"16\" tileheight=\"16\" tilecount=\"98\" columns=\"14\""),
              std::string::npos);
    EXPECT_NE(tsx.find("<image source=\"zmap-pieces.png\" trans=\"ff00ff\" width=\"224\" "
                       "height=\"112\"/>"),
              std::string::npos);
    // The tile's id in the file is the slot, 1 for Brick, without the 1 that map cells add; the
    // code is a separate number, here 4.
    EXPECT_NE(tsx.find("<tile id=\"1\">\n  <properties>\n   <property name=\"name\" "
                       "value=\"Brick\"/>\n   <property name=\"code\" type=\"int\" value=\"4\"/>"),
              std::string::npos)
        << tsx;
    // The start marker has no tile code: a name only.
    EXPECT_NE(tsx.find("value=\"Start marker\"/>\n  </properties>"), std::string::npos);
}

// Names are matched with their case, and a name that isn't known leaves the encoding as it was:
// the last check still finds the zlib set before the two failures.
TEST(LayerData, EncodingNames) {
    LayerEncoding encoding = LayerEncoding::Csv;
    EXPECT_TRUE(LayerEncodingNamed("gzip", encoding));
    EXPECT_EQ(encoding, LayerEncoding::Base64Gzip);
    EXPECT_TRUE(LayerEncodingNamed("zlib", encoding));
    EXPECT_EQ(encoding, LayerEncoding::Base64Zlib);
    EXPECT_FALSE(LayerEncodingNamed("zstd", encoding));
    EXPECT_FALSE(LayerEncodingNamed("CSV", encoding));
    EXPECT_EQ(encoding, LayerEncoding::Base64Zlib);
}

}  // namespace
}  // namespace zmap
