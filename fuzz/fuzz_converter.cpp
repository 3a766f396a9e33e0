// Arbitrary bytes into the old-map converter. The first byte picks how many of the next bytes
// form the on-calc name (as UTF-8 text, so invalid names are exercised too); the rest is the
// program file. The converter must succeed exactly when the name is valid and the file is an
// old map (the signature, 3,216 words of at most 255 between the 105-byte header and the
// 2-byte checksum); a failure must leave no output; a success must hold one byte per word, with
// a file size field and a checksum that match.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/CalcName.h"
#include "formats/OldMapConverter.h"
#include "formats/VariableFile.h"

namespace {

bool IsOldMap(std::string_view program) {
    if (!program.starts_with(zmap::kOldMapSignature) || program.size() < 107 ||
        (program.size() - 107) / 2 != zmap::kOldMapCellCount) {
        return false;
    }
    for (std::size_t w = 0; w < zmap::kOldMapCellCount; ++w) {
        if (program[106 + 2 * w] != '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nameLength = size == 0 ? 0 : std::min<std::size_t>(data[0] % 13, size - 1);
    const std::string_view name = bytes.substr(size == 0 ? 0 : 1, nameLength);
    const std::string_view program = bytes.substr(size == 0 ? 0 : 1 + nameLength);

    std::string out;
    const zmap::Result result = zmap::ConvertOldMapBytes(program, name, out);
    if (result.Ok() != (zmap::ValidateCalcName(name).Ok() && IsOldMap(program))) {
        std::abort();
    }
    if (!result.Ok()) {
        if (!out.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::size_t words = zmap::kOldMapCellCount;
    if (out.size() != 90 + words) {
        std::abort();
    }
    uint32_t sizeField = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        sizeField |= static_cast<uint32_t>(static_cast<unsigned char>(out[76 + i])) << (8 * i);
    }
    if (sizeField != out.size() || out[86] != '\x0C' || out[87] != '\x90') {
        std::abort();
    }
    for (std::size_t w = 0; w < words; ++w) {
        if (out[88 + w] != program[105 + 2 * w]) {
            std::abort();
        }
    }
    const uint16_t checksum = zmap::VariableChecksum(std::string_view(out).substr(86, 2 + words));
    if (static_cast<unsigned char>(out[out.size() - 2]) != (checksum & 0xFFu) ||
        static_cast<unsigned char>(out[out.size() - 1]) != (checksum >> 8)) {
        std::abort();
    }
    return 0;
}
