/*
 * Answers each recall from a fresh load of the settings, and remembers by loading the list,
 * changing it and storing it whole.
 */
#include "settings/KeptOptions.h"

#include "settings/Settings.h"

namespace zmap {

std::optional<MapOptions> KeptOptions::Recall(const std::string& mapPath) {
    return LoadMapOptionsMemory().Find(mapPath);
}

void KeptOptions::Remember(const std::string& mapPath, const MapOptions& options) {
    MapOptionsMemory memory = LoadMapOptionsMemory();
    memory.Remember(mapPath, options);
    StoreMapOptionsMemory(memory);
}

}  // namespace zmap
