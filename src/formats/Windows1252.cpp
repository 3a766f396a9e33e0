/*
 * Converts UTF-8 to Windows-1252 and cuts UTF-8 text between characters. Both jobs step through
 * the text with DecodeAt, which yields a character and its length: the encoder maps each one
 * through ByteOf and gives up at the first failure, while the cutter counts a failed decode as one
 * byte and goes on.
 */
#include "formats/Windows1252.h"

#include <array>
#include <cstdint>

namespace zmap {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes that have no character.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> ByteOf(char32_t codePoint) {
    // In these ranges the byte equals the code point: U+00E9 becomes E9. U+0080 to U+009F go on to
    // the table, which does not list them, and are refused.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == codePoint) {
            // The position gives the byte: U+20AC is entry 0 and becomes 0x80, U+0178 is entry 31
            // and becomes 0x9F.
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Length of the UTF-8 sequence that starts with lead, or 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only start overlong forms of ASCII; 80 to BF are
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Decodes the sequence at text[at], or nothing for a malformed, overlong or surrogate one.
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = SequenceLength(lead);
    // This keeps the loop below from reading past a sequence cut off at the end of the text.
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    if (length == 1) {
        return lead;
    }
    constexpr unsigned char kLeadMasks[] = {0, 0, 0x1F, 0x0F, 0x07};
    // The mask drops the length bits of the lead byte. E2 82 AC goes 0x2, 0x82, 0x20AC.
    char32_t codePoint = lead & kLeadMasks[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kSmallestOf[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must reach, so it is refused as
    // overlong.
    if (codePoint < kSmallestOf[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return codePoint;
}

}  // namespace

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 0;
        const std::optional<char32_t> codePoint = DecodeAt(utf8, at, length);
        if (!codePoint) {
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = ByteOf(*codePoint);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
        at += length;
    }
    return bytes;
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < utf8.size(); ++taken) {
        std::size_t length = 0;
        // After a failed decode length may be 0 or reach past the end, so the step is a fixed 1,
        // which also keeps the loop moving.
        at += DecodeAt(utf8, at, length) ? length : 1;
    }
    return utf8.substr(0, at);
}

}  // namespace zmap
