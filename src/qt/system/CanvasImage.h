#pragma once

#include <QImage>

#include "raster/Canvas.h"

namespace zmap {

// A read-only QImage::Format_RGB32 over the canvas's own pixels, no copy: valid while canvas
// lives and keeps its size.
QImage WrapCanvas(const Canvas& canvas);

}  // namespace zmap
