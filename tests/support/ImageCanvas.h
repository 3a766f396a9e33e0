#pragma once

// Qt's reading of a picture as a canvas, for the tests that check the project's own pictures and
// files against Qt's image reader.
#include <QImage>
#include <cstddef>

#include "raster/Canvas.h"

namespace zmap::test_support {

// A canvas holding a copy of image's pixels (converted to opaque 32-bit RGB).
inline Canvas CanvasFromImage(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    Canvas canvas(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(opaque.constScanLine(y));
        Pixel* to = canvas.Pixels() + static_cast<std::size_t>(y) * canvas.Width();
        for (int x = 0; x < opaque.width(); ++x) {
            to[x] = row[x] | 0xff000000u;  // the raster operations rely on a full top byte
        }
    }
    return canvas;
}

}  // namespace zmap::test_support
