/*
 * Checks a name for the calculator and encodes it for the name field. Both entry points cut the
 * text to the same leading characters, so what was checked is exactly what is encoded. Error
 * messages quote the full name given, including the part that would be cut off.
 */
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

}  // namespace

Result ValidateCalcName(std::string_view calcName) {
    const std::string_view written = FirstCharacters(calcName, kNameFieldSize);
    if (written.empty()) {
        return Result::Failure("the on-calc name is empty");
    }
    // Control characters are single bytes in UTF-8 (no other sequence holds a byte below 0x80),
    // so a byte-wise search finds exactly them.
    if (std::any_of(written.begin(), written.end(), IsControl)) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " holds a control character");
    }
    if (!EncodeWindows1252(written)) {
        return Result::Failure("the on-calc name " + Quoted(calcName) +
                               " holds a character that has no Windows-1252 code");
    }
    return Result::Success();
}

std::optional<std::string> CalcNameBytes(std::string_view calcName) {
    if (!ValidateCalcName(calcName).ok()) {
        return std::nullopt;
    }
    return EncodeWindows1252(FirstCharacters(calcName, kNameFieldSize));
}

}  // namespace zmap
