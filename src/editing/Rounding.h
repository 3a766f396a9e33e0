#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zmap::editing_detail {

// A floating value stored into a 16-bit number: nearest integer, halves to the even neighbour
// (std::nearbyint under the default rounding mode). Values beyond the 16-bit range saturate
// instead of overflowing; callers reject non-finite values before they get here.
inline int16_t RoundToInt16(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded <= std::numeric_limits<int16_t>::min()) {
        return std::numeric_limits<int16_t>::min();
    }
    if (rounded >= std::numeric_limits<int16_t>::max()) {
        return std::numeric_limits<int16_t>::max();
    }
    return static_cast<int16_t>(rounded);
}

}  // namespace zmap::editing_detail
