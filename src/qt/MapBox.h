#pragma once

#include <QFrame>

#include "editing/MapMouse.h"

namespace zmap {
class Canvas;
struct Editor;
}  // namespace zmap

// The visible map: a 649 x 280 box with a 2-pixel frame that shows the off-screen buffer on its
// 645 x 276 drawing surface. Its mouse events go to the map mouse handlers in the surface's
// own pixels, unrounded; it draws nothing but the buffer, which the redraw tick composes. The
// wheel scrolls across, Shift+wheel down, Ctrl+wheel zooms.
class MapBox : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kFrameWidth = 2;

    MapBox(zmap::Editor& editor, const zmap::Canvas& buffer, zmap::TabSizes tabs, QWidget* parent);

  signals:
    // After the handlers have seen a release that leaves no button held: a gesture has ended.
    void released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    enum class WheelAction { ScrollAcross, ScrollDown, Zoom };

    zmap::Editor& editor_;
    const zmap::Canvas& buffer_;
    zmap::TabSizes tabs_;
    // The part of a notch a trackpad has sent so far, for the action it was sent for.
    int wheelPending_ = 0;
    WheelAction wheelAction_ = WheelAction::ScrollAcross;
};
