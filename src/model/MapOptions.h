#pragma once

#include <string>

namespace zmap {

// The map's options besides its cells, which its file does not hold: the on-calculator name,
// the map type, the time allotted and the background, each the text as typed or chosen. The
// defaults are what an untitled map starts with.
struct MapOptions {
    std::string calcName = "untitled";
    std::string mapType = "Normal";
    std::string time = "400";
    std::string background = "White";

    friend bool operator==(const MapOptions&, const MapOptions&) = default;
};

enum class MapOption { CalcName, MapType, Time, Background };

// What an option's control reports: the user edited it (typed into it, chose from it, scrolled
// its open list), or it shows a new text, whoever put it there.
enum class OptionEdit { ByUser, Shown };

}  // namespace zmap
