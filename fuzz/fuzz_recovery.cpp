// Arbitrary bytes into the recovery copy reader. A failure must leave the copy as it was; a copy
// that is read must hold only slots and empty cells, and must be written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/RecoveryCopy.h"
#include "model/TileCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zmap::RecoveryCopy copy;
    copy.name = "unchanged";
    const zmap::Result result = zmap::ParseRecoveryCopy(bytes, copy);
    if (!result.Ok()) {
        if (result.error.empty() || copy.name != "unchanged" || copy.path || copy.madeAtMs != 0 ||
            !(copy.grid == zmap::Map{})) {
            std::abort();
        }
        return 0;
    }
    for (const int16_t cell : copy.grid.Cells()) {
        if (cell < zmap::kEmptyCell || cell >= zmap::kSlotCount) {
            std::abort();
        }
    }
    if (zmap::RecoveryCopyBytes(copy) != bytes) {
        std::abort();
    }
    return 0;
}
