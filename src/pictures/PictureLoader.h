#pragma once

#include <string>

#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// Loads every picture of the map view from the compiled-in resources (tiles/, scroll/,
// cursor/, fills/). Fails, naming the picture, when one is missing, unreadable or not of the
// size the view needs; pictures is left untouched then. Needs Qt Core (for the resources) and
// libpng only: no display, no Qt Gui.
bool LoadPictures(Pictures& pictures, std::string& error);

// The same from the folder root (ending in a slash), laid out as the resources are.
bool LoadPicturesFrom(const std::string& root, Pictures& pictures, std::string& error);

// The PNG file of a whole canvas (through PngRowWriter) into bytes; false (error saying why)
// when it cannot be encoded.
bool EncodePng(const Canvas& canvas, std::string& bytes, std::string& error);

// Writes canvas as a PNG file at path (through WriteFileAtomically, so a failed write leaves
// any previous file in place).
bool SavePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace zmap
