#include "formats/CalcName.h"

#include <algorithm>

#include "formats/VariableFile.h"
#include "formats/Windows1252.h"

namespace zmap {

namespace {

bool IsControl(char byte) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
    // the < 0x20 test, making accented letters look like control characters.
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
}

// The name between double quotes, each control character as a C escape.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char byte : name) {
        if (!IsControl(byte)) {
            quoted.push_back(byte);
            continue;
        }
        switch (byte) {
            case '\t':
                quoted += "\\t";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default: {
                constexpr std::string_view kHex = "0123456789ABCDEF";
                const auto value = static_cast<unsigned char>(byte);
                quoted += "\\x";
                // The high half of the byte comes first, always as two digits: 0x1B is written
                // \x1B and 0x01 is written \x01.
                quoted.push_back(kHex[value >> 4]);
                quoted.push_back(kHex[value & 0xFu]);
            }
        }
    }
    return quoted + "\"";
}

// A letter of the calculator's names, as a Windows-1252 byte: A to Z, a to z, and the accented
// letters of the upper half (0xC0 to 0xFF without the multiplication and division signs).
bool IsLetter(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z') ||
           (value >= 0xC0 && value != 0xD7 && value != 0xF7);
}

}  // namespace

Result ValidateCalcName(std::string_view calcName) {
    if (calcName.empty()) {
        return Result::Failure("the on-calc name is empty");
    }
    // Control characters are single bytes in UTF-8 (no other sequence holds a byte below 0x80),
    // so a byte-wise search finds exactly them.
    if (std::any_of(calcName.begin(), calcName.end(), IsControl)) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " holds a control character");
    }
    const std::optional<std::string> bytes = EncodeWindows1252(calcName);
    if (!bytes) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " holds a character that has no Windows-1252 code");
    }
    const std::string rule = std::string(" (") + kCalcNameRule + ")";
    if (bytes->size() > kNameFieldSize) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " is longer than 8 characters" + rule);
    }
    if (!IsLetter(bytes->front())) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " does not start with a letter" + rule);
    }
    const auto wrong = std::find_if_not(bytes->begin(), bytes->end(), [](char byte) {
        return IsLetter(byte) || (byte >= '0' && byte <= '9') || byte == '_';
    });
    if (wrong != bytes->end()) {
        // The character as the user typed it: one byte each, so the nth byte is the nth
        // character of the UTF-8 text.
        const auto at = static_cast<std::size_t>(wrong - bytes->begin());
        const std::string_view typed =
            FirstCharacters(calcName, at + 1).substr(FirstCharacters(calcName, at).size());
        return Result::Failure("the on-calc name " + Quoted(calcName) + " holds \"" +
                               std::string(typed) + "\", which is no letter, digit or _" + rule);
    }
    return Result::Success();
}

std::optional<std::string> CalcNameBytes(std::string_view calcName) {
    if (!ValidateCalcName(calcName).Ok()) {
        return std::nullopt;
    }
    return EncodeWindows1252(calcName);
}

}  // namespace zmap
