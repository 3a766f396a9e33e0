#include "commands/MapOptionsMemory.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace zmap {

namespace {

// Escaped turns a tab inside a field into %09, so a raw tab in a line can only be a separator.
constexpr char kSeparator = '\t';
constexpr std::size_t kFieldCount = 5;
// A line can be no longer than its longest fields escaped (three bytes a byte at most).
constexpr std::size_t kMaxLineBytes =
    3 * (kMaxRememberedPathBytes + 4 * kMaxOptionTextBytes) + kFieldCount;

// Every byte outside printable ASCII, and "%" itself, as %XX: the line is plain ASCII, so it
// passes through the settings' text unchanged whatever the path's bytes are.
std::string Escaped(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, the bytes of "é" are negative; unsigned, they give table indexes
        // from 0 to 15 below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || byte < 0x20 || byte >= 0x7f) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Takes small letters too, though Escaped writes capitals; -1 marks a character that is no hex
// digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Undoes Escaped; nothing for a "%" not followed by two hex digits.
std::optional<std::string> Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" ends too early, while "%41" just fits.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "%C3" this is 12 * 16 + 3 = 195; the loop's own step then passes the last of the
        // three characters.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// An option text the panel could show: within the bound, and no control characters (which no
// box takes when typing).
bool IsOptionText(const std::string& text) {
    // Bytes from 0x80 up pass, so UTF-8 text is accepted; the bound counts bytes, not letters.
    return text.size() <= kMaxOptionTextBytes && std::none_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

}  // namespace

std::string EncodeEntry(const std::string& path, const MapOptions& options) {
    return Escaped(path) + kSeparator + Escaped(options.calcName) + kSeparator +
           Escaped(options.mapType) + kSeparator + Escaped(options.time) + kSeparator +
           Escaped(options.background);
}

std::optional<std::pair<std::string, MapOptions>> DecodeEntry(const std::string& line) {
    // A line as written is printable ASCII and separators; any other byte (a raw byte of a path,
    // or the replacement character that reading the settings' text made of one) is damage.
    if (line.size() > kMaxLineBytes || std::any_of(line.begin(), line.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return c != kSeparator && (byte < 0x20 || byte >= 0x7f);
        })) {
        return std::nullopt;
    }
    std::array<std::string, kFieldCount> fields;
    std::size_t field = 0;
    for (const char c : line) {
        if (c == kSeparator) {
            if (++field == kFieldCount) {
                return std::nullopt;
            }
        } else {
            fields[field] += c;
        }
    }
    if (field != kFieldCount - 1) {
        return std::nullopt;
    }
    std::array<std::string, kFieldCount> texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        std::optional<std::string> text = Unescaped(fields[i]);
        if (!text) {
            return std::nullopt;
        }
        texts[i] = std::move(*text);
    }
    const std::string& path = texts[0];
    if (path.empty() || path.front() != '/' || path.size() > kMaxRememberedPathBytes ||
        path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < kFieldCount; ++i) {
        if (!IsOptionText(texts[i])) {
            return std::nullopt;
        }
    }
    return std::pair{path, MapOptions{texts[1], texts[2], texts[3], texts[4]}};
}

MapOptionsMemory MapOptionsMemory::FromLines(const std::vector<std::string>& lines) {
    MapOptionsMemory memory;
    for (const std::string& line : lines) {
        // Counts the entries kept, not the lines read, so damaged or repeated lines take no place
        // from good ones.
        if (memory.entries_.size() == kRememberedMapLimit) {
            break;
        }
        std::optional<std::pair<std::string, MapOptions>> entry = DecodeEntry(line);
        // The first of two lines for one path wins; in the order Lines writes, that is the more
        // recent one.
        if (entry && !memory.Find(entry->first)) {
            memory.entries_.push_back(std::move(*entry));
        }
    }
    return memory;
}

std::vector<std::string> MapOptionsMemory::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const auto& [path, options] : entries_) {
        lines.push_back(EncodeEntry(path, options));
    }
    return lines;
}

void MapOptionsMemory::Remember(const std::string& path, const MapOptions& options) {
    // What could not be read back is not written either.
    if (!DecodeEntry(EncodeEntry(path, options))) {
        return;
    }
    // The old entry goes before the new one is inserted, which keeps each path once and lets new
    // options replace old.
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == path; });
    entries_.insert(entries_.begin(), {path, options});
    if (entries_.size() > kRememberedMapLimit) {
        entries_.resize(kRememberedMapLimit);
    }
}

std::optional<MapOptions> MapOptionsMemory::Find(const std::string& path) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& entry) { return entry.first == path; });
    return found != entries_.end() ? std::optional(found->second) : std::nullopt;
}

std::string CanonicalMapPath(const std::string& path) {
    std::error_code error;
    // Resolves the part of the path that exists and appends the rest, so a file not yet written
    // has a key too.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    if (!error) {
        return canonical.string();
    }
    // This call sets the error anew, so the return below judges it alone; if it fails as well, the
    // path is used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

}  // namespace zmap
