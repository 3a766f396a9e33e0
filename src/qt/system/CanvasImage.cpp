/*
 * Lends a canvas's pixels to Qt with rows width times four bytes apart; a null canvas gives a null
 * image.
 */
#include "qt/system/CanvasImage.h"

namespace zmap {

QImage WrapCanvas(const Canvas& canvas) {
    if (canvas.IsNull()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                  static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace zmap
