#pragma once

#include <cstdint>
#include <string_view>

namespace zmap {

// What the map's file held when this editor last read or wrote it: enough to tell, later, that
// something else has written it since, even within the same tick of a coarse file clock.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // the modification time, in nanoseconds of the file clock
    std::uint64_t checksum = 0;   // ContentChecksum of the bytes

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// FNV-1a over the bytes: each step is a bijection of the state, so any one changed byte changes
// the sum.
constexpr std::uint64_t ContentChecksum(std::string_view bytes) {
    std::uint64_t sum = 14695981039346656037ull;
    for (const char byte : bytes) {
        sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return sum;
}

}  // namespace zmap
