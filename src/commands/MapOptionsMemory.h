#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/MapOptions.h"

namespace zmap {

// How many maps' options are remembered, and the longest texts an entry may hold: a path of a
// file system's limit, and option texts far longer than the panel's boxes take.
inline constexpr std::size_t kRememberedMapLimit = 50;
inline constexpr std::size_t kMaxRememberedPathBytes = 4096;
inline constexpr std::size_t kMaxOptionTextBytes = 64;

// The options of the maps saved lately, by each map file's canonical path, the most recent
// first, each map once and at most kRememberedMapLimit of them. The settings keep it as one line
// of text an entry; a line that is damaged or oversized in any part is dropped whole, so an
// entry is either read entirely or not at all.
class MapOptionsMemory {
  public:
    MapOptionsMemory() = default;

    // From the settings' lines, which may hold anything.
    static MapOptionsMemory FromLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;

    // The map at path (canonical) was saved with options: its entry goes to the front.
    void Remember(const std::string& path, const MapOptions& options);
    std::optional<MapOptions> Find(const std::string& path) const;
    std::size_t Size() const { return entries_.size(); }

  private:
    std::vector<std::pair<std::string, MapOptions>> entries_;
};

// One entry as a line and back: the path and the four texts separated by tabs, with "%" and
// every byte outside printable ASCII written as %XX (tab %09, "%" %25, "é" %C3%A9), so the line
// is plain ASCII. DecodeEntry refuses a line that is not exactly such a line of an absolute path
// and texts within the limits.
std::string EncodeEntry(const std::string& path, const MapOptions& options);
std::optional<std::pair<std::string, MapOptions>> DecodeEntry(const std::string& line);

// The key of a map file: its canonical path (links resolved) when the file or its folder
// exists, else the absolute path in its plain form.
std::string CanonicalMapPath(const std::string& path);

}  // namespace zmap
