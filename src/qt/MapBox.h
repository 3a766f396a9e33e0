#pragma once

#include <QFrame>

#include "editing/MapMouse.h"

namespace zmap {

class Canvas;

// The visible map: a 649 x 280 box with a 2-pixel frame that shows the off-screen buffer on its
// 645 x 276 drawing surface. Its mouse events go to the map mouse handlers in the surface's
// own pixels, unrounded; it draws nothing but the buffer, which the redraw tick composes. The
// wheel scrolls across, Shift+wheel down, Ctrl+wheel zooms. A release that leaves no button
// held ends the gesture's edit step, and so does a bare move without Shift after a Shift
// stroke.
class MapBox : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kFrameWidth = 2;

    MapBox(zmap::MapMouseTarget target, const zmap::Canvas& buffer, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The arrow keys move the selection one cell in edit mode; true when the key was used.
    bool HandleSelectionKey(QKeyEvent* event);

    enum class WheelAction { ScrollAcross, ScrollDown, Zoom };

    zmap::MapMouseTarget target_;
    const zmap::Canvas& buffer_;
    // The part of a notch a trackpad has sent so far, for the action it was sent for.
    int wheelPending_ = 0;
    WheelAction wheelAction_ = WheelAction::ScrollAcross;
};

}  // namespace zmap
