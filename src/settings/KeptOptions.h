#pragma once

#include "commands/OptionsMemory.h"

namespace zmap {

// The options of the maps saved lately as the settings keep them (LoadMapOptionsMemory): each
// use reads or writes the settings afresh, so editors running side by side add to one list.
class KeptOptions : public OptionsMemory {
  public:
    std::optional<MapOptions> Recall(const std::string& mapPath) override;
    void Remember(const std::string& mapPath, const MapOptions& options) override;
};

}  // namespace zmap
