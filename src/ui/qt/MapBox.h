#pragma once

#include <QFrame>

#include "editing/MapMouse.h"

namespace zmap {
class Canvas;
struct Editor;
}  // namespace zmap

// The visible map: a 649 x 280 box with a 2-pixel frame that shows the off-screen buffer on its
// 645 x 276 drawing surface. Its mouse events go to the map mouse handlers in the surface's
// own pixels, unrounded; it draws nothing but the buffer, which the redraw tick composes.
class MapBox : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kFrameWidth = 2;

    MapBox(zmap::Editor& editor, const zmap::Canvas& buffer, zmap::TabSizes tabs, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    zmap::Editor& editor_;
    const zmap::Canvas& buffer_;
    zmap::TabSizes tabs_;
};
