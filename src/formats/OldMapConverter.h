#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "formats/MapVariable.h"

namespace zmap {

// The old program file: a header of 105 bytes that starts with the program-file signature,
// then one 16-bit little-endian word per cell, 3,216 of them, then the file's own 2-byte
// checksum, which is not map data.
inline constexpr std::string_view kOldMapSignature = "**TI83F*";
inline constexpr std::size_t kOldMapWordsOffset = 105;
inline constexpr std::size_t kOldMapChecksumSize = 2;
inline constexpr std::size_t kOldMapCellCount = 3216;
// The content length field of a converted map.
inline constexpr uint16_t kConvertedContentLength = 3216;

// The words of an old map, one content byte each: the words from offset 105 up to, not
// including, the last two bytes; an odd byte left over is ignored. Fails when the name is
// refused (ValidateCalcName), when the input does not start with the signature, when it does
// not hold 3,216 words or when a word is above 255. On success output holds the whole variable
// file; on failure output is untouched and the error says why (without a file name; callers
// add it).
Result ConvertOldMapBytes(std::string_view programFile, std::string_view calcName,
                          std::string& output);

}  // namespace zmap
