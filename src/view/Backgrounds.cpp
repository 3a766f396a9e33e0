/*
 * Finds a colour by scanning the name table from the start; the fallback variant turns a miss into
 * the caller's last colour.
 */
#include "view/Backgrounds.h"

namespace zmap {

std::optional<Pixel> BackgroundColourNamed(std::string_view text) {
    for (const NamedBackground& entry : kBackgrounds) {
        if (entry.name == text) {
            return entry.colour;
        }
    }
    return std::nullopt;
}

Pixel BackgroundAfter(std::string_view text, Pixel last) {
    return BackgroundColourNamed(text).value_or(last);
}

}  // namespace zmap
