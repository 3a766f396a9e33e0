#pragma once

#include <map>
#include <optional>
#include <string>

#include "commands/OptionsMemory.h"

namespace zmap::test_support {

// The options remembered for the maps, kept in the test: what was remembered, by path.
class FakeOptionsMemory : public OptionsMemory {
  public:
    std::optional<MapOptions> Recall(const std::string& mapPath) override {
        const auto found = kept.find(mapPath);
        return found == kept.end() ? std::nullopt : std::optional<MapOptions>(found->second);
    }
    void Remember(const std::string& mapPath, const MapOptions& options) override {
        kept[mapPath] = options;
    }

    std::map<std::string, MapOptions> kept;
};

}  // namespace zmap::test_support
