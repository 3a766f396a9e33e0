#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace zmap::cli {

// An option's value as a whole decimal number from low to high, nothing else (no sign but '-',
// no blanks); nothing for any other text.
inline std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace zmap::cli
