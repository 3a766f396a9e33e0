#pragma once

#include <QImage>

#include "raster/Canvas.h"

namespace zmap {

// The crossing between the project's canvases and Qt's images, for painting and for tests.

// A canvas holding a copy of image's pixels (converted to opaque 32-bit RGB).
Canvas CanvasFromImage(const QImage& image);

// A read-only QImage::Format_RGB32 over the canvas's own pixels, no copy: valid while canvas
// lives and keeps its size.
QImage WrapCanvas(const Canvas& canvas);

}  // namespace zmap
