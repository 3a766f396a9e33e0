#pragma once

#include <QColor>
#include <QWidget>

struct xcb_connection_t;

namespace zmap {

// The coloured square behind the selected palette slot. Only its 2-pixel ring shows around the
// slot, and its colour changes sixty times a second for as long as it shows, so a new colour
// must cost next to nothing.
//
// Under X11 the ring is a window of its own, shaped to the ring, whose background the X server
// fills: a new colour is two small requests and no painting at all, where a repaint through the
// window's backing store costs several times the whole idle editor. Elsewhere (other window
// systems, a build without XCB, the offscreen platform of the tests) a new colour repaints just
// the ring.
class SelectionRing : public QWidget {
  public:
    explicit SelectionRing(QWidget* parent);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRegion Ring() const;
    // Sets the X window's background to the colour and has the server fill it; false when
    // the ring is not an X window.
    bool FillByWindowSystem();

    QColor colour_ = Qt::red;
    // The X connection when the X server fills the ring; null elsewhere.
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace zmap
