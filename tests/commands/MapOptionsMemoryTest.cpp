/*
 * Checks how the options typed for each map are kept as text lines and found again by the map's
 * path. An entry is one line of five tab-separated fields, the path and four texts, with awkward
 * bytes escaped by a percent sign and two hex digits. EncodeEntry and DecodeEntry handle single
 * lines, and MapOptionsMemory builds on them to hold a limited list, latest first.
 * CanonicalMapPath gives the different spellings of one file the same key.
 */
#include "commands/MapOptionsMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace zmap {
namespace {

const MapOptions kTyped{"CASTLE", "Water", "250", "Light Gry"};

// The path holding "%25" must come back with those three characters, not with a single percent
// sign, so the percent sign itself has to be escaped as well. Tabs and line feeds in a path need
// the same, because they would otherwise split the field or the line.
TEST(MapOptionsMemoryTest, AnEntryReadsBackExactlyWhateverItsTextsHold) {
    const struct {
        const char* name;
        std::string path;
        MapOptions options;
    } cases[] = {
        {"plain", "/home/me/maps/castle.zmp", kTyped},
        {"the defaults", "/m.zmp", MapOptions{}},
        {"separators and escapes in the path", "/a\tb/100%\n\r%25.zmp", kTyped},
        {"empty texts", "/x.zmp", MapOptions{"", "", "", ""}},
        {"non-ASCII", "/home/m\xc3\xa9/\xe5\x9c\xb0\xe5\x9b\xb3.zmp",
         MapOptions{"\xc3\xa9t\xc3\xa9", "Normal", "999", "White"}},
        {"a path that is no UTF-8", "/maps/\xff\xfe level.zmp", kTyped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = EncodeEntry(c.path, c.options);
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) {
            return ch == '\t' || (ch >= 0x20 && ch < 0x7f);
        })) << "plain ASCII, one line";
        const auto entry = DecodeEntry(line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->first, c.path);
        EXPECT_EQ(entry->second, c.options);
    }
}

TEST(MapOptionsMemoryTest, ADamagedOrOversizedEntryIsDroppedWhole) {
    // Both are one byte over their limit, counting the leading slash of the path, and hold only
    // characters that need no escape, so their length alone is at fault.
    const std::string big(kMaxOptionTextBytes + 1, 'x');
    const std::string longPath = "/" + std::string(kMaxRememberedPathBytes, 'p');
    // Apart from the empty and the huge line, each line breaks one rule in an otherwise good
    // entry. The zero byte case gives its length, 27, because the string would otherwise stop
    // after "/a" and fail for having too few fields.
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"empty", ""},
        {"four fields", "/a.zmp\tNAME\tNormal\t400"},
        {"six fields", "/a.zmp\tNAME\tNormal\t400\tWhite\textra"},
        {"a relative path", "a.zmp\tNAME\tNormal\t400\tWhite"},
        {"an empty path", "\tNAME\tNormal\t400\tWhite"},
        {"a broken escape", "/a%2.zmp\tNAME\tNormal\t400\tWhite"},
        {"an escape at the end", "/a.zmp\tNAME\tNormal\t400\tWhite%"},
        {"a non-hex escape", "/a.zmp\tNA%ZZME\tNormal\t400\tWhite"},
        {"an oversized text", "/a.zmp\t" + big + "\tNormal\t400\tWhite"},
        {"an oversized path", longPath + "\tNAME\tNormal\t400\tWhite"},
        {"a control character", "/a.zmp\tNA\x01ME\tNormal\t400\tWhite"},
        {"an escaped line feed in a text", "/a.zmp\tNAME\tNormal\t4%0A00\tWhite"},
        {"a zero byte in the path", std::string("/a\0b.zmp\tN\tNormal\t400\tWhite", 27)},
        {"a huge line", std::string(1 << 20, '/')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeEntry(c.line), std::nullopt);
        EXPECT_EQ(MapOptionsMemory::FromLines({c.line}).Size(), 0U);
    }
}

TEST(MapOptionsMemoryTest, TheMostRecentFiftyMapsEachOnceTheLatestFirst) {
    MapOptionsMemory memory;
    // Sixty maps against a limit of fifty leave 10 to 59, so 9 is the last one dropped and 10 the
    // oldest one kept.
    for (int i = 0; i < 60; ++i) {
        memory.Remember("/maps/" + std::to_string(i) + ".zmp",
                        MapOptions{"M" + std::to_string(i), "Normal", "400", "White"});
    }
    EXPECT_EQ(memory.Size(), kRememberedMapLimit);
    EXPECT_EQ(memory.Find("/maps/9.zmp"), std::nullopt) << "the oldest went";
    EXPECT_EQ(memory.Find("/maps/10.zmp")->calcName, "M10");
    // Map 10 is last in the list at this point; remembering it again moves it to the front with
    // its new options and pushes no other map out.
    memory.Remember("/maps/10.zmp", kTyped);
    EXPECT_EQ(memory.Size(), kRememberedMapLimit);
    EXPECT_EQ(memory.Find("/maps/10.zmp"), kTyped);
    EXPECT_EQ(memory.Lines().front(), EncodeEntry("/maps/10.zmp", kTyped));

    // Read back from the lines; damaged lines between good ones and repeats (the first counts)
    // leave the good ones, and more than fifty lines are cut.
    std::vector<std::string> lines = memory.Lines();
    // The list becomes map 10, garbage, map 10 with default options, then 59 down to 11: 52 lines
    // for fifty maps. If skipped lines counted towards the limit, maps 12 and 11 would be lost.
    lines.insert(lines.begin() + 1, "garbage");
    lines.insert(lines.begin() + 2, EncodeEntry("/maps/10.zmp", MapOptions{}));
    const MapOptionsMemory read = MapOptionsMemory::FromLines(lines);
    EXPECT_EQ(read.Size(), kRememberedMapLimit);
    EXPECT_EQ(read.Find("/maps/10.zmp"), kTyped);
    EXPECT_EQ(read.Lines(), memory.Lines());

    // Options that could not be read back are not remembered.
    memory.Remember("relative.zmp", kTyped);
    memory.Remember("/a.zmp", MapOptions{std::string(100, 'n'), "Normal", "400", "White"});
    EXPECT_EQ(memory.Find("relative.zmp"), std::nullopt);
    EXPECT_EQ(memory.Find("/a.zmp"), std::nullopt);
}

TEST(MapOptionsMemoryTest, AMapIsKnownByItsCanonicalPath) {
    test_support::TempFolder folder;
    const std::filesystem::path map = std::filesystem::path(folder.File("level.zmp"));
    // The temporary stream closes at the end of this statement, so the file exists before the link
    // to it is made and resolved.
    std::ofstream(map) << "x";
    const std::filesystem::path link = std::filesystem::path(folder.File("link.zmp"));
    std::filesystem::create_symlink(map, link);
    const std::string canonical = CanonicalMapPath(map.string());
    EXPECT_EQ(CanonicalMapPath(link.string()), canonical);
    EXPECT_EQ(CanonicalMapPath((map.parent_path() / "." / "level.zmp").string()), canonical);
    // The key has to be absolute, since an entry with a relative path is dropped when read back.
    EXPECT_EQ(canonical.front(), '/');
    // A file that is not there yet still has one key.
    EXPECT_EQ(CanonicalMapPath(folder.File("new.zmp")),
              CanonicalMapPath((map.parent_path() / "sub" / ".." / "new.zmp").string()));
}

}  // namespace
}  // namespace zmap
