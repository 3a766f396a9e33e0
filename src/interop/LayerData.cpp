/*
 * Turns a layer's cell numbers into the text of a data element and back. Encoding goes either
 * straight to comma-separated text, or through a flat run of bytes that is deflated on request and
 * then written as base64. Decoding retraces those steps under a fixed cell count: text is parsed
 * or base64-decoded, inflated where named, measured, and put together into numbers. No state
 * outlives a call, and each decoding step works on a local buffer, so the caller's vector changes
 * in the last step alone.
 */
#include "interop/LayerData.h"

#include <zlib.h>

#include <QByteArray>
#include <charconv>

#include "model/Map.h"

namespace zmap {

namespace {

// Both directions use this size: the encoder reserves by it, and the decoder derives the exact
// byte count it expects, so 3 cells must come to 12 bytes.
constexpr std::size_t kBytesPerCell = 4;

// Shifting out the low byte first fixes the byte order whatever the machine's own order is. The
// number 258 (0x102) becomes the bytes 02 01 00 00.
QByteArray CellBytes(const std::vector<std::uint32_t>& gids) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(gids.size() * kBytesPerCell));
    for (const std::uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(static_cast<char>((gid >> shift) & 0xffu));
        }
    }
    return bytes;
}

// zlib's deflate with the wrapper windowBits asks for: 15 a zlib stream, 16 + 15 a gzip one
// (whose header zlib writes with no name and no time, so the same cells give the same bytes).
QByteArray Deflate(const QByteArray& raw, int windowBits) {
    // Zeroing the structure leaves zlib's allocator pointers null, which makes it use its default
    // allocation; the init call reads them, so they must be set before it.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return {};
    }
    // deflateBound gives the largest size that these settings can need for this input, so a single
    // deflate call with Z_FINISH has room to complete. It depends on the initialised stream and so
    // must come after deflateInit2.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(raw.size()))),
                      '\0');
    // zlib declares its input pointer as non-const but does not write through it, hence the cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound down to the bytes really written.
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    // With Z_FINISH, any status but Z_STREAM_END means the stream is incomplete, so an empty array
    // is returned in place of partial data.
    return status == Z_STREAM_END ? packed : QByteArray();
}

// Inflates one whole zlib or gzip stream into at most limit bytes; the stream must end exactly
// where the input does.
Result Inflate(const QByteArray& packed, int windowBits, std::size_t limit, QByteArray& raw) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        return Result::Failure("the layer's data cannot be decompressed");
    }
    // The extra byte tells an exact fit from an overflow without inflating the rest. With a limit
    // of 8 the buffer has 9 bytes: a stream of 8 leaves produced at 8, and a stream of 9 or of a
    // million stops at 9.
    QByteArray out(static_cast<qsizetype>(limit + 1), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    const uInt left = stream.avail_in;
    inflateEnd(&stream);
    // This test must come before the status test: a stream stopped by the full buffer has not
    // reached its end either, and would otherwise be reported as cut short.
    if (produced > limit) {
        return Result::Failure("the layer's data holds more cells than the map");
    }
    if (status != Z_STREAM_END) {
        return Result::Failure(status == Z_DATA_ERROR ? "the layer's compressed data is damaged"
                                                      : "the layer's compressed data is cut short");
    }
    // zlib stops at the end of the first stream, so whatever follows stays in avail_in. That
    // includes a second gzip member, which is refused and not appended.
    if (left != 0) {
        return Result::Failure("the layer's compressed data goes on past its end");
    }
    // A complete stream that is too short still succeeds here; DecodeLayerData compares the size
    // afterwards.
    out.resize(static_cast<qsizetype>(produced));
    raw = out;
    return Result::Success();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Alternates between a number and a comma, with blanks allowed around both, and collects into a
// local vector so that a failure halfway leaves gids as it was.
Result DecodeCsv(std::string_view text, std::size_t cellCount, std::vector<std::uint32_t>& gids) {
    std::vector<std::uint32_t> read;
    read.reserve(cellCount);
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        // Holds only while nothing has been read. After a trailing comma, as in "1,2,", the vector
        // is not empty, so parsing goes on at the end of the text, finds no digits and fails.
        if (at == text.size() && read.empty()) {
            break;  // an empty layer text: counted below
        }
        std::uint32_t gid = 0;
        // from_chars skips no blanks and takes no sign for an unsigned type, so "-1" and "+1" are
        // refused. A number over 32 bits, such as 4294967296, gives a range error and is refused
        // as well.
        const auto [stop, status] =
            std::from_chars(text.data() + at, text.data() + text.size(), gid);
        if (status != std::errc()) {
            return Result::Failure("the layer's CSV data holds something other than tile numbers");
        }
        // Testing before the append keeps the vector within cellCount however long the text is.
        if (read.size() == cellCount) {
            return Result::Failure("the layer's data holds more cells than the map");
        }
        read.push_back(gid);
        at = static_cast<std::size_t>(stop - text.data());
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        // Two numbers with just a blank between them, as in "1 2", end up here, since the blank
        // does not count as a separator.
        if (text[at] != ',') {
            return Result::Failure("the layer's CSV data holds something other than tile numbers");
        }
        ++at;
    }
    // Too many cells were refused in the loop, so this catches too few, including an empty text,
    // which counts as 0.
    if (read.size() != cellCount) {
        return Result::Failure("the layer's data holds " + std::to_string(read.size()) +
                               " cells, not the map's " + std::to_string(cellCount));
    }
    gids = std::move(read);
    return Result::Success();
}

}  // namespace

std::string_view EncodingAttribute(LayerEncoding encoding) {
    return encoding == LayerEncoding::Csv ? "csv" : "base64";
}

// CSV and plain base64 both give the empty string, so the encoding attribute is needed to tell
// them apart.
std::string_view CompressionAttribute(LayerEncoding encoding) {
    switch (encoding) {
        case LayerEncoding::Base64Zlib:
            return "zlib";
        case LayerEncoding::Base64Gzip:
            return "gzip";
        default:
            return "";
    }
}

// The match is exact and case-sensitive, and encoding keeps its value when no name matches.
bool LayerEncodingNamed(std::string_view name, LayerEncoding& encoding) {
    struct Named {
        std::string_view name;
        LayerEncoding encoding;
    };
    constexpr Named kNames[] = {{"csv", LayerEncoding::Csv},
                                {"base64", LayerEncoding::Base64},
                                {"zlib", LayerEncoding::Base64Zlib},
                                {"gzip", LayerEncoding::Base64Gzip}};
    for (const Named& named : kNames) {
        if (named.name == name) {
            encoding = named.encoding;
            return true;
        }
    }
    return false;
}

std::string EncodeLayerData(const std::vector<std::uint32_t>& gids, LayerEncoding encoding) {
    if (encoding == LayerEncoding::Csv) {
        // As Tiled writes it: a line break before the first row and after every row but the
        // last, each row's numbers ending in a comma except the very last one.
        std::string text = "\n";
        // The row length decides where the breaks go: with rows of 3 and the cells 1 to 6, the
        // text is a break, "1,2,3,", a break, "4,5,6" and a final break.
        constexpr std::size_t kRowLength = kColumns;
        for (std::size_t i = 0; i < gids.size(); ++i) {
            text += std::to_string(gids[i]);
            if (i + 1 < gids.size()) {
                text += ',';
                if ((i + 1) % kRowLength == 0) {
                    text += '\n';
                }
            }
        }
        // The loop puts neither comma nor break after the last number, so this ends the last row.
        text += '\n';
        return text;
    }
    QByteArray bytes = CellBytes(gids);
    if (encoding == LayerEncoding::Base64Zlib) {
        bytes = Deflate(bytes, 15);
    } else if (encoding == LayerEncoding::Base64Gzip) {
        bytes = Deflate(bytes, 16 + 15);
    }
    // The break and the spaces around the base64 only lay out the element; DecodeLayerData trims
    // them off before its strict decoding.
    return "\n   " + bytes.toBase64().toStdString() + "\n  ";
}

Result DecodeLayerData(std::string_view text, std::string_view encoding,
                       std::string_view compression, std::size_t cellCount,
                       std::vector<std::uint32_t>& gids) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            return Result::Failure("the layer's CSV data names a compression");
        }
        return DecodeCsv(text, cellCount, gids);
    }
    if (encoding != "base64") {
        return Result::Failure(encoding.empty()
                                   ? "the layer's data is written as XML tiles, not CSV or base64"
                                   : "the layer's data encoding '" + std::string(encoding) +
                                         "' is not CSV or base64");
    }
    // The strict option refuses any character outside the base64 alphabet, blanks included, so the
    // layout around the text has to go first. A line break in the middle of the base64 is not
    // removed and makes the decoding fail.
    const QByteArray base64 =
        QByteArray(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return Result::Failure("the layer's base64 data does not decode");
    }
    // Serves both as the ceiling for Inflate and as the exact size demanded below.
    const std::size_t size = cellCount * kBytesPerCell;
    QByteArray raw;
    if (compression.empty()) {
        raw = *decoded;
        if (static_cast<std::size_t>(raw.size()) > size) {
            return Result::Failure("the layer's data holds more cells than the map");
        }
    } else if (compression == "zlib" || compression == "gzip") {
        const Result inflated = Inflate(*decoded, compression == "zlib" ? 15 : 16 + 15, size, raw);
        if (!inflated.Ok()) {
            return inflated;
        }
    } else {
        return Result::Failure("the layer's compression '" + std::string(compression) +
                               "' is not zlib or gzip");
    }
    // Catches missing cells and also a broken last cell: 10 bytes for a map of 3 cells are
    // reported as 2 cells, because the division drops the rest.
    if (static_cast<std::size_t>(raw.size()) != size) {
        return Result::Failure(
            "the layer's data holds " +
            std::to_string(static_cast<std::size_t>(raw.size()) / kBytesPerCell) +
            " cells, not the map's " + std::to_string(cellCount));
    }
    std::vector<std::uint32_t> read(cellCount);
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.constData());
    for (std::size_t i = 0; i < cellCount; ++i) {
        const unsigned char* cell = bytes + i * kBytesPerCell;
        // Each byte is widened to unsigned 32 bits before its shift, as a top byte of 0x80 or more
        // shifted by 24 would not fit a signed int. The bytes 02 01 00 00 give 2 + 1 * 256 = 258.
        read[i] = static_cast<std::uint32_t>(cell[0]) | static_cast<std::uint32_t>(cell[1]) << 8 |
                  static_cast<std::uint32_t>(cell[2]) << 16 |
                  static_cast<std::uint32_t>(cell[3]) << 24;
    }
    gids = std::move(read);
    return Result::Success();
}

}  // namespace zmap
