/*
 * Tidies the names users type for prefabs and maps a name to a file name and back. Encoding
 * escapes byte by byte, and decoding reverses it from the same KeptAsIs test. Both directions must
 * therefore agree on that set.
 */
#include "formats/PrefabName.h"

namespace zmap {

namespace {

// '%' must stay out of this set, or an escape could not be told from a plain character. '.' and
// '/' are out as well, so a name cannot form a path.
bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '(' || c == ')';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;  // PrefabFileName writes capitals only, so a name has one spelling
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

Result TidyPrefabName(std::string_view typed, std::string& name) {
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    if (typed.empty()) {
        return Result::Failure("A prefab needs a name.");
    }
    if (typed.size() > kLongestPrefabName) {
        return Result::Failure("A prefab's name has at most " + std::to_string(kLongestPrefabName) +
                               " characters.");
    }
    // Blanks at the ends are gone by now, so a trailing tab is dropped while a tab inside the name
    // is refused.
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return Result::Failure("A prefab's name cannot hold control characters.");
        }
    }
    name.assign(typed);
    return {};
}

std::string PrefabFileName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string file;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            file += c;
        } else {
            file += '%';
            // A two-byte "é" (C3 A9) becomes "%C3%A9". A name of 60 bytes grows to at most 60 * 3
            // + 8 = 188 characters.
            file += kHex[byte >> 4];
            file += kHex[byte & 0xf];
        }
    }
    file += kPrefabExtension;
    return file;
}

std::optional<std::string> PrefabNameFromFileName(std::string_view fileName) {
    if (fileName.size() <= kPrefabExtension.size() ||
        fileName.substr(fileName.size() - kPrefabExtension.size()) != kPrefabExtension) {
        return std::nullopt;
    }
    const std::string_view stem = fileName.substr(0, fileName.size() - kPrefabExtension.size());
    std::string name;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const auto byte = static_cast<unsigned char>(stem[i]);
        if (KeptAsIs(byte)) {
            name += stem[i];
            continue;
        }
        // Both digits must lie inside the stem, and the second is read only when the first is
        // valid.
        const int high = stem[i] == '%' && i + 2 < stem.size() ? HexValue(stem[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(stem[i + 2]) : -1;
        if (low < 0) {
            return std::string(stem);  // not written by PrefabFileName: the name as it stands
        }
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

}  // namespace zmap
