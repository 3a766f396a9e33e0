/*
 * Writes an unsaved map and its details as a sequence of length-prefixed fields, and reads such
 * bytes back. The reader takes the fields in the writer's order and checks the sum before it
 * parses the map. A change to the order or spelling of a field has to be made on both sides.
 */
#include "formats/RecoveryCopy.h"

#include <charconv>
#include <utility>

#include "model/MapText.h"

namespace zmap {

namespace {

constexpr std::string_view kFirstLine = "zmapedit recovery copy 1\n";
constexpr std::string_view kEnd = "end\n";

// The key "name" with the value "abc" gives "name 3", a line feed, "abc" and a line feed. The
// length, not a line break, ends the value, so the map text can span many lines.
void AppendField(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out.push_back(' ');
    out.append(std::to_string(value.size()));
    out.push_back('\n');
    out.append(value);
    out.push_back('\n');
}

// Reads the bytes one field at a time from the front; every read checks what is left first.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    bool Skip(std::string_view expected) {
        if (rest_.substr(0, expected.size()) != expected) {
            return false;
        }
        rest_.remove_prefix(expected.size());
        return true;
    }

    // Only looks, so the caller can tell a missing optional field from a bad one. The space after
    // the key is part of the match: a longer key with the same start does not count.
    bool StartsWith(std::string_view key) const {
        return rest_.size() > key.size() && rest_.substr(0, key.size()) == key &&
               rest_[key.size()] == ' ';
    }

    // "key LENGTH\n" LENGTH bytes "\n", with LENGTH at most limit.
    bool Field(std::string_view key, std::size_t limit, std::string_view& value) {
        if (!StartsWith(key)) {
            return false;
        }
        rest_.remove_prefix(key.size() + 1);
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(rest_.data(), rest_.data() + rest_.size(), length);
        const std::size_t digits = static_cast<std::size_t>(end - rest_.data());
        // A length has one spelling: "7" passes, "07" does not. The limit also keeps length + 1
        // below from overflowing.
        if (error != std::errc() || digits == 0 || length > limit ||
            (digits > 1 && rest_.front() == '0')) {
            return false;
        }
        rest_.remove_prefix(digits);
        if (!Skip("\n") || rest_.size() < length + 1 || rest_[length] != '\n') {
            return false;
        }
        // A view into the input, not a copy; callers that keep the value make a string of it.
        value = rest_.substr(0, length);
        rest_.remove_prefix(length + 1);
        return true;
    }

    bool AtEnd() const { return rest_.empty(); }
    std::size_t Left() const { return rest_.size(); }

  private:
    std::string_view rest_;
};

bool ParseTime(std::string_view text, std::int64_t& value) {
    // The largest int64 has 19 digits; a 19-digit number above it is still caught by from_chars.
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// A sum as 16 hex digits, the most significant first.
std::string HexDigits(std::uint64_t sum) {
    // The width is fixed by the zero fill: 0x2a gives fourteen zeros and "2a". ParseStamp and the
    // check field count on exactly 16 digits.
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, sum >>= 4) {
        hex[static_cast<std::size_t>(i)] = "0123456789abcdef"[sum & 0xf];
    }
    return hex;
}

// The copy's check: the same sum as a file stamp's, over the bytes before it.
std::string CheckSum(std::string_view bytes) {
    return HexDigits(ContentChecksum(bytes));
}

// A size of 120, a time of -5 and a sum of 0x2a give "120 -5 000000000000002a".
std::string StampText(const FileStamp& stamp) {
    return std::to_string(stamp.size) + " " + std::to_string(stamp.modifiedNs) + " " +
           HexDigits(stamp.checksum);
}

// "SIZE TIME SUM": the size and the time in decimal (the time may be negative: a file clock's
// epoch is its own), the sum as 16 hex digits.
bool ParseStamp(std::string_view text, FileStamp& stamp) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    const auto number = [&](auto& value, int base) {
        const auto [next, error] = std::from_chars(at, end, value, base);
        const bool ok = error == std::errc() && next != at;
        at = next;
        return ok;
    };
    const auto space = [&] { return at != end && *at++ == ' '; };
    // Both helpers move the cursor, so the order of the tests matters. Exactly 16 characters must
    // be left before the sum is read and none after it, so a character that is no hex digit fails
    // the stamp.
    return number(stamp.size, 10) && space() && number(stamp.modifiedNs, 10) && space() &&
           end - at == 16 && number(stamp.checksum, 16) && at == end;
}

Result Damaged(const char* what) {
    return Result::Failure(std::string("Not a whole recovery copy: ") + what + ".");
}

}  // namespace

std::string RecoveryCopyBytes(const RecoveryCopy& copy) {
    std::string out(kFirstLine);
    AppendField(out, "time", std::to_string(copy.madeAtMs));
    if (copy.path) {
        AppendField(out, "path", *copy.path);
        // The stamp is written only inside the path's branch, as the reader looks for "file" only
        // after a path.
        if (copy.file) {
            AppendField(out, "file", StampText(*copy.file));
        }
    }
    AppendField(out, "name", copy.name);
    AppendField(out, "map", MapTextOf(copy.grid));
    // The sum is taken before the field is appended, so it covers everything from the first line
    // to the map's closing line feed, and not its own key.
    AppendField(out, "check", CheckSum(out));
    out.append(kEnd);
    return out;
}

Result ParseRecoveryCopy(std::string_view bytes, RecoveryCopy& copy) {
    if (bytes.size() > kMaxRecoveryCopyBytes) {
        return Result::Failure("The recovery copy is larger than " +
                               std::to_string(kMaxRecoveryCopyBytes) + " bytes.");
    }
    FieldReader reader(bytes);
    if (!reader.Skip(kFirstLine)) {
        return Result::Failure("Not a recovery copy.");
    }
    // Collects the fields so that a failure at any later step leaves the caller's copy alone.
    RecoveryCopy parsed;
    std::string_view field;
    if (!reader.Field("time", 20, field) || !ParseTime(field, parsed.madeAtMs)) {
        return Damaged("no time");
    }
    // Once the key is there the field has to be whole. An empty path is refused, since a map never
    // saved has no path field at all; an empty name is accepted.
    if (reader.StartsWith("path")) {
        if (!reader.Field("path", kMaxRecoveryFieldBytes, field) || field.empty()) {
            return Damaged("a bad path");
        }
        parsed.path = std::string(field);
        if (reader.StartsWith("file")) {
            FileStamp stamp;
            if (!reader.Field("file", 64, field) || !ParseStamp(field, stamp)) {
                return Damaged("a bad file stamp");
            }
            parsed.file = stamp;
        }
    }
    if (!reader.Field("name", kMaxRecoveryFieldBytes, field)) {
        return Damaged("no name");
    }
    parsed.name = std::string(field);
    std::string_view mapText;
    if (!reader.Field("map", kMaxRecoveryCopyBytes, mapText)) {
        return Damaged("no map");
    }
    // The sum first: it is cheaper than the map, and a copy that fails it is not read further.
    const std::size_t summed = bytes.size() - reader.Left();
    if (!reader.Field("check", 16, field) || field != CheckSum(bytes.substr(0, summed))) {
        return Damaged("a wrong check sum");
    }
    if (!reader.Skip(kEnd) || !reader.AtEnd()) {
        return Damaged("no end");
    }
    // The text must be exactly what the writer makes of the grid it holds.
    const Result map = ParseMapText(mapText, parsed.grid);
    // The grid is turned back into text only when it parsed, so a half-read grid is not compared.
    if (!map.Ok() || MapTextOf(parsed.grid) != mapText) {
        return Damaged("a damaged map");
    }
    copy = std::move(parsed);
    return Result::Success();
}

}  // namespace zmap
