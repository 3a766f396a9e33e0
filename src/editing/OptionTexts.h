#pragma once

#include <string>

namespace zmap {

// The texts of the option panel that the logic reads.
struct OptionTexts {
    std::string background = "White";   // Drop_MapBGColor
    std::string calcName = "untitled";  // Txt_MapName, the on-calculator variable name

    friend bool operator==(const OptionTexts&, const OptionTexts&) = default;
};

}  // namespace zmap
