#pragma once

#include <string>

#include "interop/TiledFiles.h"
#include "pictures/PictureLoader.h"

namespace zmap {

// The editor's PNG writer for the commands that write pictures: SavePng, atomic, so a failed
// write leaves no file of its own behind.
inline PngFileWriter SavePngFiles() {
    return [](const Canvas& picture, const std::string& path) {
        std::string error;
        return SavePng(picture, path, error) ? Result::Success() : Result::Failure(error);
    };
}

}  // namespace zmap
