#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "raster/Canvas.h"

namespace zmap {

struct NamedBackground {
    std::string_view name;
    Pixel colour;
};

// The background colours of the option panel's list, in its order.
inline constexpr std::array<NamedBackground, 4> kBackgrounds{{
    {"White", Rgb(255, 255, 255)},
    {"Light Gry", Rgb(192, 192, 192)},
    {"Dark Gry", Rgb(128, 128, 128)},
    {"Black", Rgb(0, 0, 0)},
}};

// The colour of a background name, compared exactly; nothing for any other text.
std::optional<Pixel> BackgroundColourNamed(std::string_view text);

// The background that the list's text chooses: its named colour, or last for text that names
// none (the list also takes typed text).
Pixel BackgroundAfter(std::string_view text, Pixel last);

}  // namespace zmap
