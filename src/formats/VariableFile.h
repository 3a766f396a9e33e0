#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zmap {

// The calculator single-variable file: an 88-byte header, the content, a 2-byte checksum.
inline constexpr std::size_t kVariableHeaderSize = 88;
inline constexpr std::size_t kVariableTrailerSize = 2;
inline constexpr std::size_t kNameFieldSize = 8;

// Offsets of the fields that differ from file to file.
inline constexpr std::size_t kNameOffset = 64;
inline constexpr std::size_t kFileSizeOffset = 76;
inline constexpr std::size_t kLengthFieldOffset = 86;

// The largest content whose file length still fits the 32-bit file size field.
inline constexpr std::size_t kMaxVariableContent =
    0xFFFFFFFFu - kVariableHeaderSize - kVariableTrailerSize;

// The whole variable file holding content. nameBytes are the on-calculator name in the
// calculator's single-byte code; the first 8 bytes are written, zero-padded. contentLengthField
// is written big-endian just before the content, as given (callers keep their own value). The
// file size field holds the real length of the file, and the trailer the 16-bit sum of the
// length field and the content bytes, so link software reads and sends all of it.
// Precondition: content.size() <= kMaxVariableContent.
std::string BuildVariableFile(std::string_view nameBytes, uint16_t contentLengthField,
                              std::string_view content);

// The 16-bit sum of the bytes, as the variable file keeps it in its trailer.
uint16_t VariableChecksum(std::string_view bytes);

}  // namespace zmap
