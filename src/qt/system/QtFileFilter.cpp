/*
 * Rewrites a bar-separated filter as Qt's list: the parts are taken two by two as description and
 * patterns, each pair becomes one entry, and pairs with neither are left out.
 */
#include "qt/system/QtFileFilter.h"

#include <string_view>
#include <vector>

namespace zmap {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty parts are kept, so "*.zmp;" yields "*.zmp" and "". The caller's pairing relies on
        // this, as a dropped part would shift the ones after it.
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ToQtFileFilter(const std::string& filter) {
    const std::vector<std::string_view> parts = Split(filter, '|');
    std::string result;
    // "Maps|*.zmp; *.bak;|" splits into three parts: the first two give "Maps (*.zmp *.bak)", and
    // the empty third, which has no partner, adds nothing.
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        std::string patterns;
        if (i + 1 < parts.size()) {
            for (std::string_view pattern : Split(parts[i + 1], ';')) {
                pattern = Trimmed(pattern);
                if (!pattern.empty()) {
                    patterns += patterns.empty() ? "" : " ";
                    patterns += pattern;
                }
            }
        }
        const std::string_view description = Trimmed(parts[i]);
        if (description.empty() && patterns.empty()) {
            continue;
        }
        std::string entry(description);
        if (!patterns.empty()) {
            // Patterns without a description become an entry of their own, such as "(*.zmp)".
            entry += entry.empty() ? "(" : " (";
            entry += patterns + ")";
        }
        result += result.empty() ? "" : ";;";
        result += entry;
    }
    return result;
}

}  // namespace zmap
