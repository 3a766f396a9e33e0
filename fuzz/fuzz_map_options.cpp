// Arbitrary bytes as the settings' list of remembered map options, one entry a line. The
// sanitizers catch any read past a line; the checks below catch an entry kept that breaks the
// rules of the list (no more than the limit, no path twice, a path that is absolute), and one
// whose line as written again does not read back as the same entry.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/MapOptionsMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const zmap::MapOptionsMemory memory = zmap::MapOptionsMemory::FromLines(lines);
    const std::vector<std::string> kept = memory.Lines();
    if (kept.size() > zmap::kRememberedMapLimit) {
        std::abort();
    }
    std::set<std::string> paths;
    for (const std::string& line : kept) {
        const auto entry = zmap::DecodeEntry(line);
        if (!entry || entry->first.empty() || entry->first.front() != '/' ||
            !paths.insert(entry->first).second ||
            zmap::EncodeEntry(entry->first, entry->second) != line ||
            memory.Find(entry->first) != entry->second) {
            std::abort();
        }
    }
    return 0;
}
