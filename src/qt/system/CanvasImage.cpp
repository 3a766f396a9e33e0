#include "qt/system/CanvasImage.h"

namespace zmap {

Canvas CanvasFromImage(const QImage& image) {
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

QImage WrapCanvas(const Canvas& canvas) {
    if (canvas.IsNull()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                  static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace zmap
