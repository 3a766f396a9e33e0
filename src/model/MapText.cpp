#include "model/MapText.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/TileCatalogue.h"

namespace zmap {

namespace {

constexpr std::string_view kHeader = "char Map[16][501]=";
constexpr std::string_view kLineBreak = "\r\n";

// Stored values run from -32767 to 32768 so that value - 1 fits a signed 16-bit code.
constexpr long kLowestValue = -32767;
constexpr long kHighestValue = 32768;

void AppendValue(std::string& text, int value) {
    // Values are 0..122: at most three digits, no sign.
    char digits[4];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        text += digits[--count];
    }
}

std::string Ordinal(std::size_t index) {
    return std::to_string(index + 1);
}

// A short, printable rendering of a value for a message, or nothing when it would not fit on
// one line (control characters, very long texts).
std::string Shown(std::string_view value) {
    if (value.empty()) {
        return "an empty value";
    }
    if (value.size() > 16) {
        return "a value";
    }
    for (char c : value) {
        if (c < 0x20 || c > 0x7e) {
            return "a value";
        }
    }
    return "\"" + std::string(value) + "\"";
}

// A decimal integer: an optional sign and at least one digit, nothing else. Values too large in
// magnitude to give a 16-bit code are refused here too.
enum class ValueCheck { Ok, NotDecimal, OutOfRange };

ValueCheck ReadValue(std::string_view text, long& value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size()) {
        return ValueCheck::NotDecimal;
    }
    long magnitude = 0;
    bool tooLarge = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            return ValueCheck::NotDecimal;
        }
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c - '0');
            tooLarge = magnitude > kHighestValue + 1;  // stop growing long before overflow
        }
    }
    value = negative ? -magnitude : magnitude;
    if (tooLarge || value < kLowestValue || value > kHighestValue) {
        return ValueCheck::OutOfRange;
    }
    return ValueCheck::Ok;
}

// Reads one row group's text (everything after its "{" up to and including its "}") into one
// row of grid. Values are separated by ","; the last one ends at the "}".
Result ReadRow(std::string_view rowText, int row, Map& grid) {
    std::size_t at = 0;
    for (int column = 0;; ++column) {
        std::size_t end = rowText.find(',', at);
        if (end == std::string_view::npos) {
            end = rowText.find('}', at);
        }
        if (end == std::string_view::npos) {
            return {};
        }
        const std::string_view valueText = rowText.substr(at, end - at);
        if (column == kColumns) {
            return {"row group " + Ordinal(static_cast<std::size_t>(row)) +
                    " holds more than 501 values"};
        }
        auto where = [&] {
            return "row group " + Ordinal(static_cast<std::size_t>(row)) + ", value " +
                   Ordinal(static_cast<std::size_t>(column));
        };
        long value = 0;
        switch (ReadValue(valueText, value)) {
            case ValueCheck::NotDecimal:
                return {where() + ": " + Shown(valueText) + " is not a decimal integer"};
            case ValueCheck::OutOfRange:
                return {where() + ": " + Shown(valueText) + " is outside -32767..32768"};
            case ValueCheck::Ok:
                break;
        }
        grid.Set(row, column, SlotOfCode(static_cast<int16_t>(value - 1)));
        at = end + 1;
    }
}

}  // namespace

std::string MapTextOf(const Map& grid) {
    std::string text;
    text.reserve(32168);  // the longest text: every value three digits
    text += kHeader;
    text += kLineBreak;
    text += '{';
    for (int row = 0; row < kRows; ++row) {
        if (row > 0) {
            text += ',';
        }
        text += kLineBreak;
        text += "\t{";
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0) {
                text += ',';
            }
            AppendValue(text, StoredCellValue(grid.Get(row, column)));
        }
        text += '}';
    }
    text += kLineBreak;
    text += "};";
    return text;
}

std::string MapFileContent(std::string_view mapText) {
    std::string content;
    content.reserve(mapText.size() + 4);
    content += '"';
    content += mapText;
    content += '"';
    content += kLineBreak;
    return content;
}

Result ParseMapText(std::string_view text, Map& grid) {
    // The first "{" and the one character after it (the CR of the line break in files this
    // program writes) are dropped unread; with no "{" at all, only the first character is.
    const std::size_t first = text.find('{');
    if (first != std::string_view::npos && first + 1 < text.size() && text[first + 1] == '{') {
        return {"the first row group's \"{\" stands directly after the opening \"{\""};
    }
    const std::size_t skip = first == std::string_view::npos ? 1 : first + 2;
    const std::string_view working = text.substr(std::min(skip, text.size()));

    Map parsed = grid;  // a short row keeps the cells to its right as they were
    std::size_t start = 0;
    for (int row = 0; row < kRows; ++row) {
        const std::size_t close = working.find('}', start);
        const std::size_t open = working.find('{', start);
        const std::string group = "row group " + Ordinal(static_cast<std::size_t>(row));
        if (open == std::string_view::npos) {
            return {group + ": no \"{\" found (the text has fewer than 16 row groups)"};
        }
        if (close == std::string_view::npos) {
            return {group + ": no closing \"}\" found"};
        }
        if (close < open) {
            return {group + ": a \"}\" stands before its \"{\""};
        }
        Result rowResult = ReadRow(working.substr(open + 1, close - open), row, parsed);
        if (!rowResult.Ok()) {
            return rowResult;
        }
        start = close + 1;
    }
    grid.Replace(parsed);
    return {};
}

std::string GetMapName(std::string_view path, char separator) {
    // One pass from the left, as a text replace does: the pieces left around a removed ".zmp"
    // are not searched again.
    constexpr std::string_view kExtension = ".zmp";
    auto isExtensionAt = [&](std::size_t at) {
        if (at + kExtension.size() > path.size()) {
            return false;
        }
        for (std::size_t i = 0; i < kExtension.size(); ++i) {
            char c = path[at + i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != kExtension[i]) {
                return false;
            }
        }
        return true;
    };
    std::string stripped;
    stripped.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        if (isExtensionAt(at)) {
            at += kExtension.size();
        } else {
            stripped += path[at++];
        }
    }
    const std::size_t last = stripped.rfind(separator);
    return last == std::string::npos ? stripped : stripped.substr(last + 1);
}

}  // namespace zmap
