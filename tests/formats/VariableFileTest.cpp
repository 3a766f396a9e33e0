/*
 * Pins the exact bytes that BuildVariableFile produces and the text conversions of
 * EncodeWindows1252 and FirstCharacters. The builder tests spell out the expected bytes with Bytes
 * and read fields back at fixed offsets. A file is an 88-byte header, the content and a 2-byte
 * checksum, in mixed byte order: the total size and the checksum are little-endian, while the
 * length field in bytes 86 and 87 is big-endian.
 */
#include "formats/VariableFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "formats/Windows1252.h"

namespace zmap {
namespace {

// Appends value by value so that zero bytes stay in the string; a plain literal converted to
// std::string would end at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

uint32_t LittleEndian32(const std::string& file, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast through unsigned char prevents sign extension: where char is signed, 0xAA would
        // widen to 0xFFFFFFAA and overwrite the higher bytes. AA 1F 00 00 gives 0xAA + 0x1F00 =
        // 8106.
        value |= static_cast<uint32_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
    }
    return value;
}

TEST(BuildVariableFile, WritesEveryHeaderByteAndTheMendedFields) {
    const std::string content(8016, '\0');
    // The length field 0x1F50 is 8016, the size of this content, and the total is 88 + 8016 + 2 =
    // 8106. The zero content adds nothing to the checksum.
    const std::string file = BuildVariableFile("untitled", 0x1F50, content);
    ASSERT_EQ(file.size(), 8106u);

    std::string header = "**TI89**";
    header += Bytes({0x01, 0x00, 'm', 'a', 'i', 'n', 0x00, 0x8B, 0x76, 0x0A});
    header += std::string(40, '\0');
    header += Bytes({0x01, 0x00, 0x52, 0x00, 0x00, 0x00});
    header += "untitled";
    header += Bytes({0x00, 0x00, 0x00, 0x00});
    header += Bytes({0xAA, 0x1F, 0x00, 0x00});  // 8106, the length of the file
    header += Bytes({0xA5, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x1F, 0x50});
    EXPECT_EQ(file.substr(0, kVariableHeaderSize), header);
    EXPECT_EQ(file.substr(kVariableHeaderSize, content.size()), content);
    EXPECT_EQ(file.substr(8104), Bytes({0x6F, 0x00}));  // 0x1F + 0x50
}

// The length field is written as the caller gives it, even when it disagrees with the content, and
// both its bytes count in the checksum. For 3216 bytes of 0xFF the sum is 156 + 820080 = 820236,
// which is 0x840C in 16 bits and is stored as 0C 84.
TEST(BuildVariableFile, SizeFieldAndChecksumFollowTheContent) {
    struct Case {
        std::string content;
        uint16_t lengthField;
        uint16_t checksum;
    };
    const Case cases[] = {
        {"", 0x0C90, 0x0C + 0x90},
        {Bytes({5}), 0x0C90, 0x0C + 0x90 + 5},
        {std::string(3216, '\xFF'), 0x0C90, static_cast<uint16_t>((0x9C + 3216 * 255) & 0xFFFF)},
        // The sum wraps at 16 bits rather than saturating.
        {std::string(300, '\xFF'), 0xFFFF, static_cast<uint16_t>((510 + 300 * 255) & 0xFFFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.size());
        const std::string file = BuildVariableFile("x", c.lengthField, c.content);
        ASSERT_EQ(file.size(), 90 + c.content.size());
        EXPECT_EQ(LittleEndian32(file, kFileSizeOffset), file.size());
        EXPECT_EQ(static_cast<unsigned char>(file[86]), c.lengthField >> 8);
        EXPECT_EQ(static_cast<unsigned char>(file[87]), c.lengthField & 0xFF);
        EXPECT_EQ(file.substr(88, c.content.size()), c.content);
        const std::size_t end = file.size();
        EXPECT_EQ(static_cast<unsigned char>(file[end - 2]), c.checksum & 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(file[end - 1]), c.checksum >> 8);
    }
}

// The name is copied as raw bytes, not characters, and a name of eight bytes or more leaves no
// terminating zero in the field.
TEST(BuildVariableFile, NameFieldIsPaddedOrCutToEightBytes) {
    struct Case {
        std::string name, field;
    };
    const Case cases[] = {
        {"ab", Bytes({'a', 'b', 0, 0, 0, 0, 0, 0})},
        {"", std::string(8, '\0')},
        {"untitled", "untitled"},
        {"abcdefghij", "abcdefgh"},
        {Bytes({0xE9, 0x80}), Bytes({0xE9, 0x80, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildVariableFile(c.name, 0, "").substr(kNameOffset, 8), c.field) << c.name;
    }
}

// One character that cannot be encoded fails the whole string; no partial result or substitute
// comes back. Empty input is a success with empty bytes, distinct from nullopt.
TEST(EncodeWindows1252, MapsEachCharacterToItsSingleByte) {
    struct Case {
        std::string utf8;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"untitled", "untitled"},
        {"", ""},
        {"\xC3\xA9t\xC3\xA9", Bytes({0xE9, 't', 0xE9})},                  // é t é
        {"\xC2\xA0\xC3\xBF", Bytes({0xA0, 0xFF})},                        // the Latin-1 half
        {"\xE2\x82\xAC\xC5\x93\xE2\x84\xA2", Bytes({0x80, 0x9C, 0x99})},  // € œ ™
        {"\xC5\xB8\xCB\x86", Bytes({0x9F, 0x88})},                        // Ÿ ˆ
        {"a\xE2\x86\x92", std::nullopt},                                  // → has no code
        {"\xC2\x81", std::nullopt},          // U+0081: 0x81 is unassigned
        {"\xF0\x9F\x98\x80", std::nullopt},  // outside the BMP
        {"\xE9t\xE9", std::nullopt},         // not UTF-8
        {"\xC3", std::nullopt},              // cut short
        {"\xC0\xA9", std::nullopt},          // overlong
        {"\xED\xA0\x80", std::nullopt},      // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << testing::PrintToString(c.utf8);
    }
}

TEST(FirstCharacters, CountsCharactersNotBytes) {
    EXPECT_EQ(FirstCharacters("abcdefghij", 8), "abcdefgh");
    EXPECT_EQ(FirstCharacters("ab", 8), "ab");
    EXPECT_EQ(FirstCharacters("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    // A broken sequence counts byte by byte, so the encoder still sees it.
    EXPECT_EQ(FirstCharacters("\xE9xyz", 2), "\xE9x");
}

}  // namespace
}  // namespace zmap
