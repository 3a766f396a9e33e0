#pragma once

#include <optional>
#include <string>

#include "model/MapOptions.h"

namespace zmap {

// Where the options of the maps saved lately are kept from one run to the next, by each map
// file's path (the settings; a test's own list). The file commands read a map's options as it
// arrives and write them as it is saved.
class OptionsMemory {
  public:
    virtual ~OptionsMemory() = default;

    // The options last saved with the map at path, if they are kept.
    virtual std::optional<MapOptions> Recall(const std::string& mapPath) = 0;
    virtual void Remember(const std::string& mapPath, const MapOptions& options) = 0;
};

}  // namespace zmap
