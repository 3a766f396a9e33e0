// Arbitrary bytes as a prefab file's name and as a typed prefab name. The prefab's bytes go
// through the clipboard block reader, which fuzz_clipboard covers. The checks: every name comes
// back from its own file name, a file name never leaves the folder or hides, and a tidied name
// keeps to the rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "formats/PrefabName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    (void)zmap::PrefabNameFromFileName(bytes);

    // A name is never empty (TidyPrefabName refuses one).
    if (!bytes.empty()) {
        const std::string file = zmap::PrefabFileName(bytes);
        if (file.find('/') != std::string::npos || file.front() == '.' ||
            zmap::PrefabNameFromFileName(file) != std::optional<std::string>(bytes)) {
            std::abort();
        }
    }

    std::string name;
    if (zmap::TidyPrefabName(bytes, name).Ok() &&
        (name.empty() || name.size() > zmap::kLongestPrefabName)) {
        std::abort();
    }
    return 0;
}
